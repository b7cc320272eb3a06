/*
 * Turns a collision on one obstacle part into score, effects and damage. The keeper's touch is
 * handled first: CheckScorePoint pays, SpawnHitParticles shows it, and then the touch is
 * remembered. After that the collision, whatever it was with, goes to CompoundHit or NormalHit by
 * the owner's kind. The part keeps its own flag until it is enabled again, while the owner's lasts
 * until its next Spawn.
 */
#include "games/keeper/ObstacleHitManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "games/keeper/GameEventsCollection.h"
#include "games/keeper/GraphicsManager.h"
#include "games/keeper/Obstacle.h"

#include <glm/geometric.hpp>

void ObstacleHitManager::OnCollisionEnter2D(engine::Collision2D& collision) {
    Obstacle* owner = obstacle.get();
    if (!owner || !owner->spawned) return;
    engine::GameObject* other = collision.gameObject.get();
    if (other && other->CompareTag("Keeper")) {
        // Scoring reads the flags set below, so it has to come first or no touch would ever pay.
        CheckScorePoint();
        SpawnHitParticles(collision);
        hitByKeeper = true;
        // Left unset for rotators so that each part can pay: three touched parts give three
        // points, but one on a stick.
        if (owner->ObstacleType != ObstacleKind::rotator) owner->hitByKepper = true;
    }
    if (owner->compound())
        CompoundHit();
    else
        NormalHit();
}

void ObstacleHitManager::CheckScorePoint() {
    Obstacle* owner = obstacle.get();
    if (hitByKeeper || (owner && owner->hitByKepper)) return;
    if (GameEventsCollection* events = GameEventsCollection::instance.get())
        events->IncreaseScore(1, transform().position());
}

void ObstacleHitManager::SpawnHitParticles(const engine::Collision2D& collision) {
    GraphicsManager* graphics = GraphicsManager::instance.get();
    if (!graphics || collision.contacts.empty()) return;
    const float speed = glm::length(collision.relativeVelocity);
    // By default sparks need a speed of 9, and the ring 9 times 2.2, or 19.8.
    if (speed < minMagnitudeParticle) return;
    const engine::Vector3 point{collision.contacts.front().point, transform().position().z};
    engine::Vector3 towards = point;
    if (engine::Collider2D* c = collision.collider.get()) towards = c->transform().position();
    const engine::Quaternion facing = engine::math::LookRotation(towards - point);
    const float now = engine::Time::time();
    // Take is asked last, so a missing template does not draw on the budget.
    if (graphics->hitParticle && graphics->hitSparks.Take(now))
        engine::Destroy(engine::Instantiate(graphics->hitParticle, point, facing), 3);
    if (speed >= minMagnitudeParticle * maxMagnitudeMultiplier && graphics->specialHitRing &&
        graphics->hitRings.Take(now))
        engine::Destroy(
            engine::Instantiate(graphics->specialHitRing, point, engine::Quaternion{1, 0, 0, 0}),
            3);
}

void ObstacleHitManager::CompoundHit() {
    if (Obstacle* owner = obstacle.get()) owner->CompoundSpecialHit(gameObject());
}

void ObstacleHitManager::NormalHit() {
    if (Obstacle* owner = obstacle.get()) owner->hit = true;
}

void ObstacleHitManager::SpawnSpecialArrowParticle() {
    GraphicsManager* graphics = GraphicsManager::instance.get();
    if (!graphics || !graphics->specialArrowParticle) return;
    engine::Destroy(engine::Instantiate(graphics->specialArrowParticle, transform().position(),
                                        engine::Quaternion{1, 0, 0, 0}),
                    3);
}
