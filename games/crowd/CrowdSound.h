// CrowdSound: the crowd round's sounds — a join, a steal, a leader down, the last seconds'
// tick, time up and defeat — synthesized once, and the one source in the scene that plays them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string_view>

namespace crowd_sound {
inline constexpr const char* kJoin = "crowd/join";
inline constexpr const char* kSteal = "crowd/steal";
inline constexpr const char* kLeaderDown = "crowd/leader_down";
inline constexpr const char* kTick = "crowd/tick";
inline constexpr const char* kTimeUp = "crowd/time_up";
inline constexpr const char* kDefeat = "crowd/defeat";

void Register();
}  // namespace crowd_sound

class CrowdSound : public engine::Component {
public:
    static inline engine::Ref<CrowdSound> instance;

    void Awake() override;
    // Silent when no crowd scene runs.
    static void Play(std::string_view clip, float volume = 1);
};
