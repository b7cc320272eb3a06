// How the bridge reads the host's one-text answers. Booleans are "true" or "false" in any letter
// case; integers are decimal with an optional sign and must fit 32 bits; blanks around either are
// ignored. Anything else gives nothing, and the caller drops the message.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<bool> ParseHostBool(std::string_view text);
std::optional<int32_t> ParseHostInt(std::string_view text);
