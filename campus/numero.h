#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace campus {

// A number as a sheet writes it in its locale: "10", "10.00", "10,00".
struct Decimal {
    std::int64_t mantisa; // the value times 10 to the decimales
    int decimales;
    char separador; // ',' or '.'; 0 when none is written
};

// Digits with at most one decimal comma or point, spaces around; at most 12
// digits, so that a share of it is exact in 64 bits.
std::optional<Decimal> decimalDe(std::string_view texto);

// The share logradas/total of the maximum, written as the maximum is: as
// many decimals (two when it has none and the share is not whole), rounded
// half up, with its separator, or the given one when it writes none. total
// is 1 to 10000 and logradas 0 to total.
std::string parteDe(const Decimal& maximo, int logradas, int total, char separadorSiNinguno);

} // namespace campus
