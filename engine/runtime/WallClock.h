// WallClock: the time of day the game reads (gift timers, the lucky draw's day). The system's
// clock is read once a frame, on first use, so a frame sees one moment throughout; a session
// recording keeps each reading, and its replay hands the game the same moments, so a replay
// sees the day and time the player saw. Game code reads it through Now() and LocalNow().
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

// One reading: the moment (nanoseconds since the Unix epoch) and the local zone's offset from
// UTC then, in seconds.
struct ClockReading {
    int64_t sinceEpochNs = 0;
    int32_t utcOffsetSeconds = 0;
    bool operator==(const ClockReading&) const = default;
};

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The installed clock's reading of this frame, or the system's now when none is installed.
    static TimePoint Now();
    // The same moment as local time of day, to the second.
    static std::chrono::local_seconds LocalNow();
    // `clock` is not owned and must outlive its installation; nullptr uninstalls it.
    static void Install(WallClock* clock);

    // The system's clock and zone now.
    static ClockReading FromSystem();

    // This frame's reading, taken from `source` on first use.
    ClockReading Read();
    // A new frame: the next Read takes a new reading.
    void BeginFrame() { reading_.reset(); }

    // Where readings come from: the system unless a replay hands out recorded ones.
    std::function<ClockReading()> source = FromSystem;
    // Told of each new reading (recorders).
    std::function<void(const ClockReading&)> onRead;

private:
    std::optional<ClockReading> reading_;
};

}  // namespace engine
