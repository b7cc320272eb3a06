// MinibotSound: the mini-bot arena's sounds — a capture, a growth, an elimination, the tick of
// the last ten seconds and the end — synthesized once, and the one source that plays them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string_view>

namespace minibot_sound {
inline constexpr const char* kCapture = "minibot/capture";
inline constexpr const char* kGrow = "minibot/grow";
inline constexpr const char* kElimination = "minibot/elimination";
inline constexpr const char* kTick = "minibot/tick";
inline constexpr const char* kEnd = "minibot/end";

// Renders the clips and registers them.
void Register();
}  // namespace minibot_sound

// On "Main Camera": plays the round's one-shots. Play() is silent when no arena runs.
class MinibotSound : public engine::Component {
public:
    static inline engine::Ref<MinibotSound> instance;

    void Awake() override;
    static void Play(std::string_view clip, float volume = 1);

private:
    uint64_t lastCaptureFrame_ = 0;
};
