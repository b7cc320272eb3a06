/*
 * Update moves the star down until the ring's trigger hands it over to CollectRoutine, which then
 * moves it alone. Clearing moving stops the fall, so the two never write the position in the same
 * phase.
 */
#include "games/keeper/Star.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "games/keeper/GameEventsCollection.h"
#include "games/keeper/SoundsManager.h"

#include <algorithm>

void Star::RandomizePosition() {
    const float z = transform().position().z;
    transform().setPosition({engine::Random::Range(-kHalfBand, kHalfBand), kBornY, z});
}

void Star::Update() {
    if (!moving) return;
    const float dt = engine::Time::deltaTime();
    // The fall is in world space because the star spins; its own down direction turns with it.
    transform().Translate({0, -speed * dt, 0}, engine::Space::World);
    // rotSpeed is in turns per second: 5 gives 1800 degrees a second.
    transform().Rotate({0, 0, rotSpeed * 360 * dt});
    // An uncaught star would otherwise fall for ever.
    if (transform().position().y < kRemoveY) engine::Destroy(gameObject());
}

void Star::OnTriggerEnter2D(engine::Collider2D& other) {
    // The taken flag keeps a second contact during the flight from paying twice.
    if (taken || !other.CompareTag("Keeper") || other.name() != "KeeperRing") return;
    moving = false;
    taken = true;
    StartRoutine(CollectRoutine());
}

engine::Routine Star::CollectRoutine() {
    if (SoundsManager* sounds = SoundsManager::instance.get()) sounds->PlayGetStarButtonSound();
    const engine::Vector3 from = transform().position();
    float p = 0;
    while (p <= 1) {
        p += engine::Time::deltaTime() / 0.3f;
        co_await engine::EndOfFrame{};
        // The last step can take p past 1, so it is capped to land exactly on returnPosition.
        transform().setPosition(engine::math::Lerp(from, returnPosition, std::min(p, 1.0f)));
    }
    if (GameEventsCollection* events = GameEventsCollection::instance.get())
        events->IncreasePoint(1);
    engine::Destroy(gameObject());
}
