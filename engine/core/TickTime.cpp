#include "engine/core/TickTime.h"

#include <charconv>
#include <limits>

namespace engine::ticks {

namespace {

using std::chrono::duration;
using std::chrono::duration_cast;
using Ticks = duration<int64_t, std::ratio<1, kPerSecond>>;

constexpr uint64_t kKindMask = 0xC000'0000'0000'0000ull;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr uint64_t kLocalBit = 0x8000'0000'0000'0000ull;
constexpr uint64_t kUtcBit = 0x4000'0000'0000'0000ull;
// A local value whose UTC ticks fell below 0 (the first day in a zone east of UTC) is stored
// wrapped by 2^62; read back, anything this close to the top is such a value.
constexpr int64_t kCeiling = int64_t{1} << 62;
constexpr int64_t kPerDay = 86'400 * kPerSecond;

}  // namespace

int64_t FromTimePoint(TimePoint when) {
    return duration_cast<Ticks>(when.time_since_epoch()).count() + kUnixEpoch;
}

std::optional<TimePoint> ToTimePoint(int64_t ticks) {
    if (ticks < 0 || ticks > kMax) return std::nullopt;
    // The system clock counts nanoseconds on most platforms: about 292 years either side of
    // 1970, far less than the ticks' ten thousand years.
    using Clock = TimePoint::duration;
    const int64_t sinceEpoch = ticks - kUnixEpoch;
    constexpr int64_t limit =
        duration_cast<Ticks>(std::chrono::duration<int64_t, Clock::period>::max()).count() - 1;
    if (sinceEpoch > limit || sinceEpoch < -limit) return std::nullopt;
    return TimePoint(duration_cast<Clock>(Ticks{sinceEpoch}));
}

int64_t ToFileTime(TimePoint when) {
    return FromTimePoint(when) - kFileTimeEpoch;
}

std::optional<TimePoint> FromFileTime(int64_t fileTime) {
    if (fileTime < 0 || fileTime > kMax - kFileTimeEpoch) return std::nullopt;
    return ToTimePoint(fileTime + kFileTimeEpoch);
}

int64_t ToBinary(TimePoint when, DateTimeKind kind, int32_t utcOffsetSeconds) {
    int64_t t = FromTimePoint(when);
    switch (kind) {
        case DateTimeKind::Utc:
            return static_cast<int64_t>(static_cast<uint64_t>(t) | kUtcBit);
        case DateTimeKind::Local:
            if (t < 0) t += kCeiling;
            return static_cast<int64_t>(static_cast<uint64_t>(t) | kLocalBit);
        case DateTimeKind::Unspecified:
            break;
    }
    return t + int64_t{utcOffsetSeconds} * kPerSecond;
}

std::optional<BinaryDateTime> FromBinary(int64_t value, int32_t utcOffsetSeconds) {
    const uint64_t bits = static_cast<uint64_t>(value);
    int64_t t = static_cast<int64_t>(bits & kTicksMask);
    const uint64_t kind = bits & kKindMask;
    if (kind == 0) {
        const auto when = ToTimePoint(t);
        if (!when) return std::nullopt;
        return BinaryDateTime{*when - std::chrono::seconds(utcOffsetSeconds),
                              DateTimeKind::Unspecified};
    }
    if (kind == kUtcBit) {
        const auto when = ToTimePoint(t);
        if (!when) return std::nullopt;
        return BinaryDateTime{*when, DateTimeKind::Utc};
    }
    // A wrapped value (the first day of year 1 east of UTC) is before anything the system
    // clock holds, and reads as out of range below.
    if (t > kCeiling - kPerDay) t -= kCeiling;
    const auto when = ToTimePoint(t);
    if (!when) return std::nullopt;
    return BinaryDateTime{*when, DateTimeKind::Local};
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char* begin = text.data();
    if (*begin == '+') {
        // from_chars takes a minus but not a plus, so it would read "+-12" as -12.
        if (text.size() > 1 && text[1] == '-') return std::nullopt;
        ++begin;
    }
    int64_t value = 0;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || begin == end)
        return std::nullopt;
    return value;
}

}  // namespace engine::ticks
