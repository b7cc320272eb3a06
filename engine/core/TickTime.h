// TickTime: the two tick date-times other platforms store — file time (100 ns ticks since
// 1601-01-01 UTC) and the 64-bit binary date-time (100 ns ticks since 0001-01-01 in the low 62
// bits, the kind in the top two: 0 unspecified, 1 UTC, 2 or 3 local) — converted to and from the
// system clock. A local value holds UTC ticks (so it means the same moment in any zone); an
// unspecified one holds the wall-clock ticks of a zone the reader has to supply.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::ticks {

using TimePoint = std::chrono::system_clock::time_point;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

inline constexpr int64_t kPerSecond = 10'000'000;
inline constexpr int64_t kUnixEpoch = 621'355'968'000'000'000;      // 1970-01-01 since 0001-01-01
inline constexpr int64_t kFileTimeEpoch = 504'911'232'000'000'000;  // 1601-01-01
inline constexpr int64_t kMax = 3'155'378'975'999'999'999;          // 9999-12-31T23:59:59.9999999

// Ticks since 0001-01-01 UTC of a moment, and back; nothing for ticks outside 0 … kMax or
// outside what the system clock can hold.
int64_t FromTimePoint(TimePoint when);
std::optional<TimePoint> ToTimePoint(int64_t ticks);

int64_t ToFileTime(TimePoint when);
std::optional<TimePoint> FromFileTime(int64_t fileTime);

// The binary value of a moment. `utcOffsetSeconds` (the zone's offset then) is used only for
// the unspecified kind, which stores the wall clock of that zone.
int64_t ToBinary(TimePoint when, DateTimeKind kind, int32_t utcOffsetSeconds = 0);
struct BinaryDateTime {
    TimePoint when;
    DateTimeKind kind;
};
// Reads a binary value; an unspecified one is taken as wall-clock time at `utcOffsetSeconds`.
// Nothing for ticks out of range.
std::optional<BinaryDateTime> FromBinary(int64_t value, int32_t utcOffsetSeconds = 0);

// A decimal 64-bit integer, optional sign, nothing else (no blanks); nothing otherwise.
std::optional<int64_t> ParseInt64(std::string_view text);

}  // namespace engine::ticks
