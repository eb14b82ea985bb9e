#!/usr/bin/env bash
# Runs each fuzz target for the given number of seconds (default 30) from the
# committed seeds; new inputs go to a scratch folder, the seeds stay as they
# are. A finding fails the run: its whole report (the stack and the Base64
# line) is kept in the target's log and its input beside it, in the folder
# named at the end, so that it can be replayed with the target alone.
set -uo pipefail
binarios=$(cd "$1" && pwd)
segundos=${2:-30}
raiz=$(cd "$(dirname "$0")" && pwd)
hallazgos=$(dirname "$binarios")/hallazgos
mkdir -p "$hallazgos"
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT

fallo=0
for objetivo in gramatica archivo dialogo caminos clave respuestas corrige; do
    mkdir -p "$trabajo/$objetivo"
    registro=$hallazgos/fuzz_$objetivo.log
    echo "== fuzz_$objetivo, $segundos s"
    if (cd "$trabajo" && "$binarios/fuzz_$objetivo" -max_total_time="$segundos" -timeout=10 \
        -detect_leaks=0 -artifact_prefix="$hallazgos/fuzz_$objetivo-" -dict="$raiz/opfilas.dict" \
        -print_final_stats=1 "$objetivo" "$raiz/corpus/$objetivo") >"$registro" 2>&1; then
        grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$registro"
    else
        fallo=1
        echo "fuzz_$objetivo found a fault; its report, from $registro:"
        grep -v -E '^#[0-9]+' "$registro" | tail -n 80
    fi
done
if [ $fallo != 0 ]; then
    echo "the reports and the inputs that failed are in $hallazgos"
    echo "replay one with: $binarios/fuzz_<target> <input>"
fi
exit $fallo
