// WebAddress: whether a text is a web address the app may hand to a browser — http or https,
// a host, at most 2048 bytes, and no blanks or control bytes that a browser or a command line
// could read as something else.
#pragma once

#include <string_view>

namespace engine {

bool IsWebAddress(std::string_view url);

}  // namespace engine
