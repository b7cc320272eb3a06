// PrefValue: one stored setting's value, a 32-bit int, a 32-bit float or a UTF-8 string.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// The settings file records each value's kind as its index here: never reorder the alternatives.
using PrefValue = std::variant<int32_t, float, std::string>;

}  // namespace engine
