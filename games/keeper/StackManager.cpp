/*
 * The trigger callbacks count bodies, and Update turns that count into three phases: idle,
 * stacking, and the banner. While givingPoint is set Update does nothing, so no stack starts until
 * the banner routine has cleared it.
 */
#include "games/keeper/StackManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/ui/Text.h"
#include "games/keeper/GameEventsCollection.h"

#include <string>

void StackManager::Start() {
    if (engine::Text* banner = stackScore.get()) banner->gameObject().SetActive(false);
}

void StackManager::OnTriggerEnter2D(engine::Collider2D&) {
    stacks += 1;
    if (stacking) {
        currentStack += 1;
        if (GameEventsCollection* events = GameEventsCollection::instance.get())
            events->IncreaseScore(1, {0, 0, 0});
    }
}

void StackManager::OnTriggerExit2D(engine::Collider2D&) {
    // Update zeroes the count when a stack breaks up, though bodies may still be inside; their
    // later exits must not push it below 0.
    if (stacks > 0) stacks -= 1;
}

void StackManager::Update() {
    if (givingPoint) return;
    if (stacks > minStackCount && !stacking) {
        stacking = true;
        // With the default of 10, a count of 11 starts a stack of 11, and it breaks once the count
        // is down to 5, since 5 < 11 - 5.
        currentStack = stacks;
    }
    if (stacks <= minStackCount && !stacking) {
        ShowStackMessage(false);
        return;
    }
    ShowStackMessage(true);
    if (engine::Text* message = stackMessage.get())
        message->setText("累积 " + std::to_string(currentStack));
    if (stacks < currentStack - 5) {
        stacking = false;
        StopAllRoutines();
        StartRoutine(givingPointRoutine());
        ShowStackMessage(false);
        stacks = 0;
    }
}

void StackManager::ShowStackMessage(bool val) {
    if (engine::Text* message = stackMessage.get()) message->gameObject().SetActive(val);
}

engine::Routine StackManager::givingPointRoutine() {
    givingPoint = true;
    if (engine::Text* banner = stackScore.get()) {
        banner->gameObject().SetActive(true);
        banner->setText("累积加分 + " + std::to_string(currentStack) + "!");
    }
    if (engine::Animation* animation = scoreAnimation.get()) animation->Play();
    co_await engine::WaitSeconds{kBannerSeconds};
    if (engine::Text* banner = stackScore.get()) banner->gameObject().SetActive(false);
    // Bodies entering during the banner still raise stacks, so the next stack can start as soon as
    // givingPoint clears.
    currentStack = 0;
    givingPoint = false;
}
