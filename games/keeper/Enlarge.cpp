/*
 * Plays a two-phase pop-in by scaling the element. Awake must store the scene's scale before
 * OnEnable collapses x and y to zero. startEffect raises isExecuting, and the base class's Update
 * then drives EffectUpdate until the scale is back at finalSize.
 */
#include "games/keeper/Enlarge.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Enlarge::Awake() {
    finalSize = transform().localScale();
}

void Enlarge::OnEnable() {
    transform().setLocalScale({0, 0, finalSize.z});
}

engine::Routine Enlarge::startEffect() {
    transform().setLocalScale({0, 0, finalSize.z});
    reachedMaxDilatation = false;
    isFinished = false;
    isExecuting = true;
    co_await engine::NextFrame{};
}

void Enlarge::EffectUpdate() {
    const float step = enlargmentVelocity * engine::Time::unscaledDeltaTime();
    const engine::Vector3 now = transform().localScale();
    const float peak = finalSize.x + maxDilatationOffset;
    const float target = reachedMaxDilatation ? finalSize.x : peak;
    const float yTarget = reachedMaxDilatation ? finalSize.y : finalSize.y + maxDilatationOffset;
    // The step runs along the diagonal: from 0 to 1.12 on both axes is 1.58 units, about 0.18 s at
    // 9 a second.
    const engine::Vector2 next =
        engine::math::MoveTowards(engine::Vector2{now.x, now.y}, {target, yTarget}, step);
    transform().setLocalScale({next.x, next.y, now.z});
    // The exact test relies on MoveTowards landing on the target itself, not near it.
    if (next.x != target) return;
    if (!reachedMaxDilatation) {
        reachedMaxDilatation = true;
        return;
    }
    transform().setLocalScale(finalSize);
    isExecuting = false;
    isFinished = true;
}
