#include "games/minibot/LCameraFollow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/Builders.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kFollow = 0.05f;  // of the way each step
constexpr float kEaseRate = 10;   // per second, times the step

}  // namespace

void LCameraFollow::Awake() {
    instance = this;
}

void LCameraFollow::Start() {
    gameObject().engine().targetFrameRate = 60;
    Yoffset = kYoffset;
    Zoffset = kZoffset;
    newxoffset = Xoffset;
    newyoffset = Yoffset;
    newzoffset = Zoffset;
}

void LCameraFollow::FixedUpdate() {
    engine::Transform* followed = FollowedObject.get();
    if (!followed) return;
    const engine::Vector3 p = followed->position();
    const engine::Vector3 target{p.x + Xoffset, Yoffset, p.z + Zoffset};
    transform().setPosition(engine::math::Lerp(transform().position(), target, kFollow));
    if (Yoffset != newyoffset) {
        const float t = engine::Time::fixedDeltaTime() * kEaseRate;
        Yoffset = engine::math::Lerp(Yoffset, newyoffset, t);
        Zoffset = engine::math::Lerp(Zoffset, newzoffset, t);
    }
}

void LCameraFollow::DoSize() {
    engine::Image* badge = SizeUp.get();
    if (!badge) return;
    engine::Tweens::Current().Kill(badge->transform());
    engine::Tweens::Current().Kill(*badge);
    // On real time, like its wait: the badge of a growth in the last step must still go away
    // once the end has stopped the clock.
    engine::DOScale(badge->transform(), badge->transform().localScale() * 1.1f, 0.2f)
        .SetUpdate(true);
    engine::DOFade(*badge, 1, 0.2f).SetUpdate(true);
    StopAllRoutines();
    StartRoutine([](LCameraFollow* self) -> engine::Routine {
        co_await engine::WaitRealSeconds{2};
        engine::Image* b = self->SizeUp.get();
        if (!b) co_return;
        engine::DOScale(b->transform(), b->transform().localScale() * 0.9f, 0.2f).SetUpdate(true);
        engine::DOFade(*b, 0, 0.5f).SetUpdate(true);
    }(this));
}
