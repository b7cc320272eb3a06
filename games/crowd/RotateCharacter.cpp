/*
 * Follows the first touch alone, measuring the drag from where that touch began.
 */
#include "games/crowd/RotateCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "games/crowd/GameManager.h"

#include <cmath>

// atan2 gives -180 to 180, and adding 360 before fmod keeps the value positive, so the result is
// at least 0 and below 360. A drag straight up is 90 and gives 0; one to the right is 0 and gives
// 270.
float RotateCharacter::Heading(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    const float degrees = std::atan2(d.y, d.x) * engine::math::kRad2Deg;
    return std::fmod(degrees - 90 + 360, 360.0f);
}

void RotateCharacter::Update() {
    // The menu's preview is the player's leader: once the round runs, the pad steers it.
    if (GameManager::isGameStarted || engine::Input::touchCount() < 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) began_ = touch.position;
    if (touch.phase == engine::TouchPhase::Moved)
        transform().setRotation(engine::math::Euler(0, Heading(began_, touch.position), 0));
}
