/*
 * Keeps one surviving counter and runs its timing as a routine that saves after every step, so a
 * restart loses at most the second in progress.
 */
#include "games/keeper/RateUsPopup.h"

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "games/keeper/KeeperContent.h"
#include "games/keeper/VantrelGameManager.h"

void RateUsPopup::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void RateUsPopup::Start() {
    // A duplicate must not count as well, or two routines would write the same stored seconds.
    if (instance.get() == this) StartRoutine(Count());
}

engine::Routine RateUsPopup::Count() {
    const float pause = 1;
    // Resumes from the stored value: with 170 saved and a limit of 180, ten more waits are needed.
    counter = keeper::ReadInt(secondsKey);
    while (keeper::ReadString(statusKey, remind) == remind) {
        if (counter < showEveryXSeconds) {
            co_await engine::WaitSeconds{pause};
            counter = keeper::Saturated(counter, 1);
            engine::Prefs::SetInt(secondsKey, counter);
        } else {
            // Outside the keeper scene there is no round manager: that is no round either.
            co_await engine::WaitUntil{[] {
                VantrelGameManager* round = VantrelGameManager::instance.get();
                return !round || round->gameState != GameState::game;
            }};
            counter = 0;
            engine::Prefs::SetInt(secondsKey, counter);
            // With a limit of 0 the counting branch is never taken, so this wait makes sure each
            // turn of the loop gives up a frame.
            co_await engine::NextFrame{};
        }
    }
}
