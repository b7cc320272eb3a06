// AnimationController: the figure's animation state (0 idle, 1 walk, 2 run), fired into its
// animator as the trigger "idle", "walk" or "run" when it changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

class AnimationController : public engine::Component {
public:
    int currentAnimState = 0;
    int lastAnimState = -1;
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void FixedUpdate() override;
    // The animator starts over when it is enabled again: give it the current state once more.
    void Refire();

    static const char* TriggerOf(int state);
};
