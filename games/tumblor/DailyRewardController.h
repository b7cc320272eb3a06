// DailyRewardController: when the next free reward is due and how big it is. The next time is
// stored under "KAVRO_NEXT_DAILY_REWARD_TIME" as the decimal text of a binary date-time (local
// kind: UTC ticks), so a value another platform wrote reads as the same moment. A service that
// survives scene loads; the first copy stays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <chrono>

namespace Tumblor {

class DailyRewardController : public engine::Component {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    static inline engine::Ref<DailyRewardController> Instance;

    bool disable = false;
    int rewardIntervalHours = 6;  // set in the scene
    int rewardIntervalMinutes = 0;
    int rewardIntervalSeconds = 0;
    int minRewardValue = 20;
    int maxRewardValue = 100;

    void Awake() override;

    // The stored time, or now when none is stored or the stored text is no date-time (logged
    // once; the text stays stored until the reward is taken).
    TimePoint NextRewardTime();
    Duration TimeUntilReward();
    bool CanRewardNow();
    int GetRandomReward() const;
    void ResetNextRewardTime();
    void StoreNextRewardTime(TimePoint time);

    // "HH:MM:SS" of the time left, with whole hours past a day (30:00:00).
    static std::string Countdown(Duration left);

private:
    bool badLogged_ = false;
};

}  // namespace Tumblor
