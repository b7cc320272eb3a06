// ArenaSound: the snowball round's sounds — a shot, a hit, a ball-on-ball burst, a fall and a
// growth — synthesized once, and the one source in a level scene that plays them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string_view>

namespace arena_sound {
inline constexpr const char* kShot = "snowball/shot";
inline constexpr const char* kHit = "snowball/hit";
inline constexpr const char* kBurst = "snowball/burst";
inline constexpr const char* kFall = "snowball/fall";
inline constexpr const char* kGrow = "snowball/grow";

// Registers the clips, rendered on a thread of their own (AudioClips::RegisterInBackground).
void Register();
}  // namespace arena_sound

// On "GameManager": plays the round's one-shots. Play() is silent when no level scene runs.
class ArenaSound : public engine::Component {
public:
    static inline engine::Ref<ArenaSound> instance;

    void Awake() override;
    static void Play(std::string_view clip, float volume = 1);
};
