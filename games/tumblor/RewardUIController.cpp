/*
 * Plays the gift show as a single routine: the box trembles, swells and vanishes, a number counts
 * up to r, then the sunburst and the "Reward" trigger finish it. Scene objects that are not there
 * are skipped. isRewarding stays true until three seconds after the finale, or until Close cuts
 * the show short.
 */
#include "games/tumblor/RewardUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "games/tumblor/SoundManager.h"

#include <string>

namespace Tumblor {

namespace {

void PlaySound(SoundManager::Sound SoundManager::*which) {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(sound->*which);
}

}  // namespace

void RewardUIController::Reward(int r) {
    // A second call restarts the show, so two routines never drive the same box and text.
    StopAllRoutines();
    StartRoutine(Play(r));
}

void RewardUIController::Close() {
    StopAllRoutines();
    // The stopped routine will not reach its own last line, so the flag is cleared here.
    isRewarding = false;
    gameObject().SetActive(false);
}

engine::Routine RewardUIController::Play(int r) {
    isRewarding = true;
    engine::GameObject* box = animatedGiftBox.get();
    if (engine::GameObject* o = reward.get()) o->SetActive(false);
    if (engine::GameObject* o = sunburst.get()) o->SetActive(false);
    if (rewardText) rewardText->setText("0");
    if (box) {
        box->SetActive(true);
        box->transform().setLocalScale({1, 1, 1});
        box->transform().setLocalEulerAngles({0, 0, 0});
    }
    // The box trembles: a new tilt and size every 0.07 s for two seconds.
    for (float t = 0; t < 2 && box; t += 0.07f) {
        box->transform().setLocalEulerAngles({0, 0, engine::Random::Range(-10.0f, 10.0f)});
        box->transform().setLocalScale(
            {engine::Random::Range(0.9f, 1.3f), engine::Random::Range(0.9f, 1.3f), 1});
        co_await engine::WaitSeconds{0.07f};
    }
    if (box) {
        // It swells and bursts open.
        const engine::Vector3 from = box->transform().localScale();
        for (float t = 0; t < 0.15f; t += engine::Time::deltaTime()) {
            // The loop ends at 0.15 while the divisor is 0.2, so the box gets at most three
            // quarters of the way: from scale 1 it stops short of 1.6.
            box->transform().setLocalScale(engine::math::Lerp(from, {1.8f, 1.8f, 1}, t / 0.2f));
            co_await engine::NextFrame{};
        }
        box->SetActive(false);
    }
    if (engine::GameObject* o = reward.get()) o->SetActive(true);
    // With r at 0 or below the text stays "0" and the finale still plays; 100 takes at least three
    // seconds.
    for (int i = 1; i <= r; ++i) {
        if (rewardText) rewardText->setText(std::to_string(i));
        PlaySound(&SoundManager::tick);
        co_await engine::WaitSeconds{0.03f};
    }
    co_await engine::WaitSeconds{0.2f};
    PlaySound(&SoundManager::rewarded);
    if (engine::GameObject* o = sunburst.get()) o->SetActive(true);
    if (engine::GameObject* o = reward.get())
        if (auto* animator = o->GetComponent<engine::Animator>()) animator->SetTrigger("Reward");
    co_await engine::WaitSeconds{3};
    isRewarding = false;
}

}  // namespace Tumblor
