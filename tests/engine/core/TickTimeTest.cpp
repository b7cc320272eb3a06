// Tick date-times: file time and the binary date-time, against values other platforms wrote.
#include "engine/core/TickTime.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::ticks;
using std::chrono::seconds;
using std::chrono::sys_days;

// 2026-12-26 08:30:00 UTC.
const TimePoint kMoment =
    sys_days{std::chrono::year{2026} / 12 / 26} + std::chrono::hours{8} + std::chrono::minutes{30};
constexpr int64_t kMomentTicks = 639'338'706'000'000'000;

TEST(TickTime, TicksCountFromYearOneAndFileTimeFrom1601) {
    EXPECT_EQ(FromTimePoint(TimePoint{}), kUnixEpoch);
    EXPECT_EQ(FromTimePoint(kMoment), kMomentTicks);
    EXPECT_EQ(ToFileTime(TimePoint{}), 116'444'736'000'000'000);
    EXPECT_EQ(FromFileTime(ToFileTime(kMoment)), kMoment);
    EXPECT_FALSE(FromFileTime(-1));
}

TEST(TickTime, BinaryValuesOfEachKindReadBackAsTheSameMoment) {
    struct Case {
        const char* what;
        int64_t stored;  // as another platform wrote it
        DateTimeKind kind;
    };
    const Case cases[] = {
        // Local kind: the UTC ticks with the top bit set, whatever the writer's zone.
        {"local", static_cast<int64_t>(0x8000'0000'0000'0000ull | kMomentTicks),
         DateTimeKind::Local},
        {"utc", static_cast<int64_t>(0x4000'0000'0000'0000ull | kMomentTicks), DateTimeKind::Utc},
        // Unspecified: the wall clock of the reader's zone, here UTC+8.
        {"unspecified", kMomentTicks + 8 * 3600 * kPerSecond, DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        const auto read = FromBinary(c.stored, 8 * 3600);
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(read->when, kMoment) << c.what;
        EXPECT_EQ(read->kind, c.kind) << c.what;
        EXPECT_EQ(ToBinary(kMoment, c.kind, 8 * 3600), c.stored) << c.what;
    }
}

TEST(TickTime, ValuesOutOfRangeReadAsNothing) {
    EXPECT_FALSE(FromBinary(kMax + 1));
    EXPECT_FALSE(FromBinary(-5));  // both kind bits: local, ticks far past year 9999
    // Year 9999 is a valid date-time but beyond what the system clock holds.
    EXPECT_FALSE(FromBinary(kMax - kPerSecond));
    EXPECT_FALSE(ToTimePoint(-1));
}

TEST(TickTime, ParsesPlainDecimalsOnly) {
    EXPECT_EQ(ParseInt64("-8584033330854775808"), -8584033330854775808);  // a stored local value
    EXPECT_EQ(ParseInt64("+12"), 12);
    for (const char* bad : {"", " 12", "12 ", "1e5", "0x10", "+", "-", "12a", "+-12"})
        EXPECT_EQ(ParseInt64(bad), std::nullopt) << '"' << bad << '"';
}

}  // namespace
