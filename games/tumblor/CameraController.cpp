/*
 * Follows the player during play in mode 0 and shakes the camera once the player is dead. Start
 * measures the offset to the player that the follow and FixPosition add back, so it must run
 * before them. While the player lives, Update keeps renewing the shake's centre and time, so a
 * death begins with a full shake around the latest position.
 */
#include "games/tumblor/CameraController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/TumblorShake.h"

namespace Tumblor {

void CameraController::Start() {
    if (PlayerController* player = ThePlayer())
        originalDistance = transform().position() - player->transform().position();
    originalPos = transform().position();
    currentShakeDuration = shakeDuration;
}

void CameraController::Update() {
    PlayerController* player = ThePlayer();
    if (!player) return;
    GameManager* manager = GameManager::Instance.get();
    engine::Transform& t = transform();
    if (manager && manager->State() == GameState::Playing && GameManager::gameMode == 0) {
        const engine::Vector3 target = player->transform().position() + originalDistance;
        const engine::Vector3 at = t.position();
        // The camera's own height is its target, so it does not bob with the cube's bounce.
        t.setPosition(engine::math::SmoothDamp(at, {target.x, at.y, target.z}, velocity, smoothTime,
                                               engine::Time::deltaTime()));
    }
    if (player->IsDie) {
        Shake();
    } else {
        originalPos = t.position();
        currentShakeDuration = shakeDuration;
    }
}

void CameraController::Shake() {
    currentShakeDuration -= engine::Time::deltaTime();
    if (currentShakeDuration <= 0) {
        transform().setPosition(originalPos);
        return;
    }
    timeShake += engine::Time::deltaTime();
    if (timeShake > timShakeDelay) {
        // Each jolt is measured from originalPos, not from the last jolt, so they do not add up:
        // none lands more than 0.2 away.
        transform().setPosition(originalPos + engine::Random::insideUnitSphere() * shakeAmount);
        timeShake = 0;
    }
}

// Jumps to the full offset at once, height included, without the easing of the follow.
void CameraController::FixPosition() {
    if (PlayerController* player = ThePlayer())
        transform().setPosition(player->transform().position() + originalDistance);
}

}  // namespace Tumblor
