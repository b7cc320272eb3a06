/*
 * Plays the blink clip over and over, with a random wait before each play.
 */
#include "games/keeper/EyeCloseManager.h"

#include "engine/core/Random.h"
#include "engine/render/Animation.h"

engine::Routine EyeCloseManager::Blink() {
    while (true) {
        co_await engine::WaitSeconds{static_cast<float>(engine::Random::Range(5, 8))};
        if (engine::Animation* a = anim.get()) a->Play();
    }
}
