/*
 * Drops obstacles one at a time in an endless routine. After a second's wait and the planet's
 * slide, each turn of Spawncycle draws a new kind if one is due, pauses, and awaits DropItem,
 * which takes the front obstacle off that kind's pool. Obstacles put themselves back later, so a
 * pool can run empty; jumpTimer then makes the next turn skip its pause.
 */
#include "games/keeper/ObstacleSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/keeper/Obstacle.h"

namespace {

struct KindTiming {
    float waitBefore;
    float waitAfter;
    bool burst;
};

// Seconds around the drop: with the 0.2 s pause a rotator takes about 1.2 s, a stick about 1.05 s.
KindTiming TimingOf(ObstacleKind kind) {
    switch (kind) {
        case ObstacleKind::rotator:
            return {0.5f, 0.5f, false};
        case ObstacleKind::stick:
            return {0.3f, 0.55f, false};
        case ObstacleKind::arrow:
            return {0, 0, false};
        case ObstacleKind::square:
        case ObstacleKind::circle:
        case ObstacleKind::longs:
            break;
    }
    return {0, 0, true};
}

}  // namespace

void ObstacleSpawner::SpawnRoutine() {
    StartRoutine(Spawncycle());
}

engine::Routine ObstacleSpawner::Spawncycle() {
    co_await engine::WaitSeconds{1};
    co_await DoThePlanetAnimation();
    const float pause = 0.2f;
    float currentPause = 0;
    int remaining = 0;
    while (true) {
        remaining -= 1;
        // The count starts at 0, so the first turn draws a kind before ObstacleToUse is read.
        if (remaining < 1) {
            co_await GetRandomObstacle();
            currentPause = pause;
        }
        if (!jumpTimer) co_await engine::WaitSeconds{currentPause};
        const KindTiming timing = TimingOf(ObstacleToUse);
        co_await DropItem(PoolOf(static_cast<int>(ObstacleToUse)), timing.waitBefore,
                          timing.waitAfter);
        // The drop just made counts: 3 here gives two more, at 2 and 1, and then 0 draws again.
        if (timing.burst && remaining < 1) remaining = engine::Random::Range(2, 8);
    }
}

engine::Routine ObstacleSpawner::GetRandomObstacle() {
    static constexpr ObstacleKind kByDraw[] = {ObstacleKind::arrow,  ObstacleKind::square,
                                               ObstacleKind::circle, ObstacleKind::rotator,
                                               ObstacleKind::stick,  ObstacleKind::longs};
    ObstacleToUse = kByDraw[engine::Random::Range(0, 6)];
    co_await engine::NextFrame{};
}

engine::Routine ObstacleSpawner::DropItem(ObstaclePool& ListToUse, float waitTimer,
                                          float afterTimer) {
    // Pooled obstacles may have been destroyed by someone else: skip what is gone.
    while (!ListToUse.empty() && !ListToUse.front()) ListToUse.pop_front();
    if (ListToUse.empty()) {
        jumpTimer = true;
        co_await engine::NextFrame{};
        co_return;
    }
    if (waitTimer > 0) co_await engine::WaitSeconds{waitTimer};
    while (!ListToUse.empty() && !ListToUse.front()) ListToUse.pop_front();
    // Checked again, as the pool may have changed during the wait.
    if (!ListToUse.empty()) {
        engine::Ref<Obstacle> next = ListToUse.front();
        ListToUse.pop_front();
        next->Drop();
    }
    jumpTimer = false;
    if (afterTimer > 0) co_await engine::WaitSeconds{afterTimer};
    co_await engine::NextFrame{};
}

engine::Routine ObstacleSpawner::DoThePlanetAnimation() {
    float p = 0;
    // About one second at 2 units a second, so the planet ends about 2 units lower at any usual
    // frame rate.
    while (p <= 1) {
        if (engine::GameObject* body = planet.get())
            body->transform().Translate({0, -2 * engine::Time::deltaTime(), 0},
                                        engine::Space::World);
        p += engine::Time::deltaTime() / 1;
        co_await engine::EndOfFrame{};
    }
}
