/*
 * Answers what time it is from one cached reading per frame, or straight from the system when no
 * clock is installed. Now and LocalNow both go through Current, so with a clock installed they
 * agree until BeginFrame drops the reading.
 */
#include "engine/runtime/WallClock.h"

#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

WallClock* g_clock = nullptr;

ClockReading Current() {
    return g_clock ? g_clock->Read() : WallClock::FromSystem();
}

}  // namespace

void WallClock::Install(WallClock* clock) {
    g_clock = clock;
}

WallClock::TimePoint WallClock::Now() {
    return TimePoint{duration_cast<system_clock::duration>(nanoseconds{Current().sinceEpochNs})};
}

local_seconds WallClock::LocalNow() {
    const ClockReading r = Current();
    // Rounds toward the past even before 1970: -0.5 s becomes -1 s, not 0.
    const auto utc = floor<seconds>(nanoseconds{r.sinceEpochNs});
    return local_seconds{utc + seconds{r.utcOffsetSeconds}};
}

ClockReading WallClock::FromSystem() {
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return {duration_cast<nanoseconds>(now.time_since_epoch()).count(),
            static_cast<int32_t>(local.tm_gmtoff)};
}

ClockReading WallClock::Read() {
    if (!reading_) {
        reading_ = source ? source() : FromSystem();
        if (onRead) onRead(*reading_);
    }
    return *reading_;
}

}  // namespace engine
