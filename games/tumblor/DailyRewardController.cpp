/*
 * Works out when a reward is due from one date-time kept in Prefs. NextRewardTime reads it, and
 * TimeUntilReward and CanRewardNow build on that answer, so missing or unreadable text counts as
 * due. ResetNextRewardTime starts the next wait by storing a new time.
 */
#include "games/tumblor/DailyRewardController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TickTime.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/WallClock.h"
#include "games/tumblor/TumblorKeys.h"
#include "games/tumblor/TumblorPersistence.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Tumblor {

using namespace std::chrono;

void DailyRewardController::Awake() {
    KeepFirst(Instance, *this);
}

DailyRewardController::TimePoint DailyRewardController::NextRewardTime() {
    const TimePoint now = engine::WallClock::Now();
    const std::string text = engine::Prefs::GetString(keys::kNextDailyReward, "");
    if (text.empty()) return now;
    const auto value = engine::ticks::ParseInt64(text);
    // An unspecified value is taken as this zone's wall clock.
    const auto offset = duration_cast<seconds>(engine::WallClock::LocalNow().time_since_epoch() -
                                               floor<seconds>(now).time_since_epoch());
    const auto read = value
                          ? engine::ticks::FromBinary(*value, static_cast<int32_t>(offset.count()))
                          : std::nullopt;
    if (!read) {
        // The warning is given once, however often the time is asked for. The logged text is cut
        // to 40 characters.
        if (!badLogged_)
            engine::log::Warn("stored {} \"{}\" is no date-time; the daily reward is due now",
                              keys::kNextDailyReward, text.substr(0, 40));
        badLogged_ = true;
        return now;
    }
    return read->when;
}

DailyRewardController::Duration DailyRewardController::TimeUntilReward() {
    return NextRewardTime() - engine::WallClock::Now();
}

bool DailyRewardController::CanRewardNow() {
    // Zero counts as due. A time already past gives a negative duration, which also passes.
    return TimeUntilReward() <= Duration::zero();
}

int DailyRewardController::GetRandomReward() const {
    // The integer Range leaves out its upper end, so the + 1 lets maxRewardValue itself come up:
    // 20 to 100 with the defaults.
    return engine::Random::Range(minRewardValue, maxRewardValue + 1);
}

void DailyRewardController::ResetNextRewardTime() {
    // Counts from the present moment, not from the previous due time, so waiting longer to collect
    // doesn't bring the next reward closer.
    StoreNextRewardTime(engine::WallClock::Now() + hours(rewardIntervalHours) +
                        minutes(rewardIntervalMinutes) + seconds(rewardIntervalSeconds));
}

void DailyRewardController::StoreNextRewardTime(TimePoint time) {
    engine::Prefs::SetString(
        keys::kNextDailyReward,
        std::to_string(engine::ticks::ToBinary(time, engine::ticks::DateTimeKind::Local)));
    // A new value has replaced the bad text, so a later unreadable one is logged again.
    badLogged_ = false;
}

std::string DailyRewardController::Countdown(Duration left) {
    // Times already past show as 00:00:00 and fractions of a second are dropped. For example,
    // 90061 s becomes 25:01:01.
    const int64_t total = std::max<int64_t>(0, duration_cast<seconds>(left).count());
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(total / 3600),
                  static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
    return text;
}

}  // namespace Tumblor
