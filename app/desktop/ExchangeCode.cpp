/*
 * Trims the blanks and compares the rest with the exact text of each valid number.
 */
#include "app/desktop/ExchangeCode.h"

#include <string>

namespace arcade::desktop {

std::optional<int> ReadExchangeCode(std::string_view typed) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const size_t first = typed.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    // A non-blank exists here, so the last one is found too: " 3 " gives start 1, length 1.
    const std::string_view code = typed.substr(first, typed.find_last_not_of(kBlanks) - first + 1);
    for (int value = 1; value <= 10; ++value)
        if (code == std::to_string(value)) return value;
    return std::nullopt;
}

}  // namespace arcade::desktop
