/*
 * Each frame finds the wheel segment closest to the pointer, ticks when it changes, and settles
 * the draw once the wheel has stopped. The name is refreshed before the payment, so the coins
 * match the segment at rest in that same frame. LuckyRoll's isStart and isPause tell a running
 * draw from a finished one.
 */
#include "games/knife/CheckCollider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "games/knife/AudioController.h"
#include "games/knife/LuckyRoll.h"
#include "shell/GlobalValue.h"
#include "shell/SaturatingAdd.h"

#include <array>
#include <limits>

namespace {}  // namespace

const std::string& CheckCollider::SegmentUnderPointer() const {
    const LuckyRoll* roll = luckRoll.get();
    // Returning the current name makes the caller see no change, so nothing ticks.
    if (!roll || !roll->mRoolPanel) return name;
    const engine::Vector3 here = transform().position();
    const std::string* nearest = &name;
    float best = std::numeric_limits<float>::max();
    for (engine::Transform* segment : roll->mRoolPanel->children()) {
        const engine::Vector3 d = segment->position() - here;
        // Squared distance is enough to compare, and depth is ignored.
        const float distance = d.x * d.x + d.y * d.y;
        if (distance < best) {
            best = distance;
            nearest = &segment->gameObject().name();
        }
    }
    return *nearest;
}

void CheckCollider::Update() {
    LuckyRoll* roll = luckRoll.get();
    if (!roll) return;
    if (const std::string& under = SegmentUnderPointer(); under != name) {
        name = under;
        if (!roll->isPause) AudioController::Single(tickSfx, 0.6f);
    }
    // Pays only when a draw was started and the wheel is paused.
    if (!roll->isStart || !roll->isPause) return;
    for (const WheelSegment& segment : kWheelSegments) {
        if (name != segment.name) continue;
        // Resting on Reward3 adds 200 to the balance.
        GlobalValue::Coin(SaturatingAdd(GlobalValue::Coin(), segment.coins));
        if (cointText) cointText->setText(std::to_string(segment.coins));
    }
    if (showReward) showReward->SetActive(true);
    AudioController::Single(stopSfx);
    // Ends the draw, so the next frame doesn't pay again.
    roll->isStart = false;
}
