// LocalStamp: a moment as this machine's local wall-clock time in a caller's layout, for names
// that say when something happened (a saved screenshot, a settings file moved aside).
#pragma once

#include <chrono>
#include <string>

namespace engine {

// `when` in the local time zone, laid out by `format` with strftime's conversions
// ("%Y%m%d-%H%M%S" gives "20261223-101500").
std::string LocalStamp(std::chrono::system_clock::time_point when, const char* format);

}  // namespace engine
