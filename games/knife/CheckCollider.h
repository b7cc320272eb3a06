// CheckCollider: the lucky wheel's pointer. It keeps the name of the segment under it and, once
// a draw's wheel stands still, pays that segment's coins and opens the reward panel.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class LuckyRoll;

// The wheel's segments, in their order on the wheel, and the coins each pays.
struct WheelSegment {
    const char* name;
    int coins;
};
inline constexpr std::array<WheelSegment, 6> kWheelSegments{{
    {"Reward1", 50},
    {"Reward2", 100},
    {"Reward3", 200},
    {"Reward4", 300},
    {"Reward5", 400},
    {"Reward6", 500},
}};

class CheckCollider : public engine::Component {
public:
    engine::Ref<LuckyRoll> luckRoll;
    std::string name;                            // the segment under the pointer
    engine::Ref<engine::Text> cointText;         // the reward panel's amount
    engine::Ref<engine::GameObject> showReward;  // the reward panel
    engine::AudioClipRef tickSfx, stopSfx;       // a segment passing, the wheel stopping

    void Update() override;
    // After the wheel has turned this frame.
    int ExecutionOrder() const override { return 10; }

private:
    // The segment of the wheel whose centre lies nearest the pointer: the one inside it.
    const std::string& SegmentUnderPointer() const;
};
