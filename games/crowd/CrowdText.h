// CrowdText: texts put together by appending their pieces (GCC 12 warns falsely on a literal
// plus a string in optimised builds).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace crowd_text {
inline std::string Cat(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (std::string_view p : pieces) out += p;
    return out;
}
}  // namespace crowd_text
