/*
 * Turns a state number into one animator trigger per change, checked at the fixed step.
 */
#include "games/crowd/AnimationController.h"

#include "engine/core/GameObject.h"

void AnimationController::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (animator) animator->setApplyRootMotion(false);
}

const char* AnimationController::TriggerOf(int state) {
    switch (state) {
        case 2:
            return "run";
        case 1:
            return "walk";
        default:
            return "idle";
    }
}

void AnimationController::FixedUpdate() {
    // A change undone before the next step fires nothing. lastAnimState starts at -1, so the first
    // step fires even for state 0.
    if (currentAnimState == lastAnimState) return;
    lastAnimState = currentAnimState;
    if (engine::Animator* a = animator.get()) a->SetTrigger(TriggerOf(currentAnimState));
}

void AnimationController::Refire() {
    if (engine::Animator* a = animator.get()) a->SetTrigger(TriggerOf(currentAnimState));
}
