#include "engine/core/LocalStamp.h"

#include <ctime>

namespace engine {

std::string LocalStamp(std::chrono::system_clock::time_point when, const char* format) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    // strftime gives 0 (and an unspecified buffer) when the text does not fit.
    if (std::strftime(text, sizeof text, format, &local) == 0) return {};
    return text;
}

}  // namespace engine
