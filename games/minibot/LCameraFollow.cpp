/*
 * Trails the followed transform at offsets that step towards shared targets, and shows a badge at
 * each growth. ControlScript raises newyoffset and newzoffset and then calls DoSize; FixedUpdate
 * passes the present and the target offsets to TrailStep and stores the result for the next step.
 */
#include "games/minibot/LCameraFollow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Builders.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "shell/TrailingCamera.h"

void LCameraFollow::Awake() {
    instance = this;
}

void LCameraFollow::Start() {
    gameObject().engine().targetFrameRate = 60;
    Yoffset = kYoffset;
    Zoffset = kZoffset;
    // The targets are static and outlive the scene, so they are reset here; otherwise the growth
    // of an earlier round would carry over.
    newxoffset = Xoffset;
    newyoffset = Yoffset;
    newzoffset = Zoffset;
}

void LCameraFollow::FixedUpdate() {
    engine::Transform* followed = FollowedObject.get();
    if (!followed) return;
    CameraOffsets now{Xoffset, Yoffset, Zoffset};
    TrailStep(transform(), followed->position(), now, {newxoffset, newyoffset, newzoffset});
    Yoffset = now.y;
    Zoffset = now.z;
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
    // Ends the wait of an earlier growth, which would otherwise fade this badge too soon.
    StopAllRoutines();
    // The object is passed as a parameter because a coroutine copies its parameters into its
    // frame; a capture would be lost with the temporary lambda at the first wait.
    StartRoutine([](LCameraFollow* self) -> engine::Routine {
        co_await engine::WaitRealSeconds{2};
        engine::Image* b = self->SizeUp.get();
        if (!b) co_return;
        engine::DOScale(b->transform(), b->transform().localScale() * 0.9f, 0.2f).SetUpdate(true);
        engine::DOFade(*b, 0, 0.5f).SetUpdate(true);
    }(this));
}
