# Sourced by the tests that make matrices of a given size.

# matriz M N DIGITS: an M x N matrix of fractions whose terms have DIGITS
# digits (0: small integers), by a fixed rule.
matriz() {
    awk -v m="$1" -v n="$2" -v d="$3" 'BEGIN {
        print m, n; x = 12345; bajo = 10 ^ (d - 1)
        for (i = 0; i < m; i++) {
            fila = ""
            for (j = 0; j < n; j++) {
                x = (x * 16807) % 2147483647; p = bajo + x % bajo
                x = (x * 16807) % 2147483647; q = bajo + x % bajo
                fila = fila (j ? " " : "") (d == 0 ? x % 19 - 9 : (x % 2 ? "-" : "") p "/" q)
            }
            print fila
        }
    }'
}
