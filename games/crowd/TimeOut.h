// TimeOut: the time-out panel — the final ranking's first six rows (dead groups included) and
// the restart.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <array>

class TimeOut : public engine::Component {
public:
    static inline engine::Ref<TimeOut> instance;
    std::array<engine::Ref<engine::Text>, 6> names;
    std::array<engine::Ref<engine::Text>, 6> counts;

    void Awake() override;
    void TimeOutPanelActivate();
    void Restart();
    // Both end panels restart the same way: the host asked again, the follower count back to 0,
    // the scene loaded again.
    static void RestartRound();
};
