// ExchangeCode: what the exchange-code dialog accepts — the codes "1" to "10", blanks around
// them allowed — and the value each is worth.
#pragma once

#include <optional>
#include <string_view>

namespace arcade::desktop {

// The code's value, 1..10; nothing for any other text ("0", "11", "07", "+3", "abc", "").
std::optional<int> ReadExchangeCode(std::string_view typed);

}  // namespace arcade::desktop
