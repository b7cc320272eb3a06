/*
 * Displaces a transform about a fixed anchor, one step a frame, and looks up the cube through the
 * game manager afresh on each call.
 */
#include "games/tumblor/TumblorShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/PlayerController.h"

namespace Tumblor {

engine::Routine Shake(engine::Transform& t, engine::Vector3 anchor, float duration,
                      float amplitude) {
    float left = duration;
    while (left > 0) {
        // Measured from the anchor and not from the last position, so the offsets never add up to
        // a drift.
        t.setPosition(anchor + engine::Random::insideUnitSphere() * amplitude);
        left -= engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    t.setPosition(anchor);
}

PlayerController* ThePlayer() {
    GameManager* manager = GameManager::Instance.get();
    return manager ? manager->playerController.get() : nullptr;
}

// Negative while the cube is still left of `x`.
float PlayerPast(float x) {
    PlayerController* player = ThePlayer();
    return player ? player->transform().position().x - x : 0.0f;
}

}  // namespace Tumblor
