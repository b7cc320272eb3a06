/*
 * Steers an arrow at the character every frame and ends its flight through ArrowHit, whether the
 * keeper's ring breaks it or it strikes. The disappearing flag spans the half second between that
 * end and the return to the pool; while it is set, Update does not move the arrow and a further
 * ArrowHit changes nothing. OnEnable restarts the flashing whenever a pooled arrow is shown again.
 */
#include "games/keeper/Arrow.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "games/keeper/CharacterHitManager.h"
#include "games/keeper/CharacterManager.h"
#include "games/keeper/Obstacle.h"
#include "games/keeper/ObstacleHitManager.h"

#include <cmath>
#include <glm/geometric.hpp>

void Arrow::Start() {
    // Arrows are moved by code, not by physics.
    if (engine::Rigidbody2D* body = rigid.get()) engine::Destroy(*body);
    rigid.reset();
}

void Arrow::OnEnable() {
    StartRoutine(ColorAnimation());
}

void Arrow::Update() {
    CharacterManager* character = CharacterManager::instance.get();
    if (!character) {
        StartRoutine(ArrowHit());
        engine::Destroy(gameObject());
        return;
    }
    // A broken arrow has vanished: it must not fly on into the character.
    if (disappearing) return;
    engine::Vector3 d = character->transform().position() - transform().position();
    d.z = 0;
    // normalize divides by the length, so an arrow exactly on the character is neither turned nor
    // moved.
    if (glm::length(d) > 0) {
        // The picture points along its +x: turn it about the view axis to face the character.
        const float degrees = std::atan2(d.y, d.x) * engine::math::kRad2Deg;
        // A character straight above, with d at (0, 2), gives 90 degrees.
        transform().setRotation(engine::math::Euler(0, 0, degrees));
        transform().setPosition(transform().position() +
                                glm::normalize(d) * kSpeed * engine::Time::deltaTime());
    }
    CharacterHitManager* target = CharacterHitManager::instance.get();
    if (target && engine::math::Distance(target->transform().position(), transform().position()) <=
                      kStrikeDistance) {
        // Hit deactivates the spawner's object, and an arrow still parented under it would go
        // inactive as well, cutting off ArrowHit.
        transform().SetParent(nullptr);
        target->Hit();
        StartRoutine(ArrowHit());
    }
}

void Arrow::OnTriggerEnter2D(engine::Collider2D& other) {
    ObstacleHitManager* hitManager = obstacleHit.get();
    CharacterHitManager* target = CharacterHitManager::instance.get();
    // An arrow already hit is ignored, and so is any ring contact after the character has been
    // struck.
    if (hitManager && !hitManager->hitByKeeper && (!target || !target->hasBeenHit) &&
        other.CompareTag("Keeper") && other.name() == "KeeperRing")
        StartRoutine(ArrowHit());
}

engine::Routine Arrow::ColorAnimation() {
    // ArrowHit switches the sprite off, so a reused arrow has to be made visible again.
    if (engine::SpriteRenderer* s = sprite.get()) s->setEnabled(true);
    while (true) {
        if (engine::SpriteRenderer* s = sprite.get()) s->setColor(color1);
        co_await engine::WaitSeconds{0.07f};
        // Looked up again after the wait, since the sprite may have been destroyed meanwhile.
        if (engine::SpriteRenderer* s = sprite.get()) s->setColor(color2);
        co_await engine::WaitSeconds{0.07f};
    }
}

engine::Routine Arrow::ArrowHit() {
    if (disappearing) {
        co_await engine::NextFrame{};
        co_return;
    }
    // Set before the first wait, so a second contact cannot score again or put the arrow back in
    // the pool twice.
    disappearing = true;
    ObstacleHitManager* hitManager = obstacleHit.get();
    if (hitManager) {
        hitManager->NormalHit();
        hitManager->CheckScorePoint();
        hitManager->SpawnSpecialArrowParticle();
        hitManager->hitByKeeper = true;
    }
    if (Obstacle* owner = obstacle.get())
        if (engine::TrailRenderer* trail = owner->arrowTrail.get()) trail->setEnabled(false);
    if (engine::SpriteRenderer* s = sprite.get()) s->setEnabled(false);
    co_await engine::WaitSeconds{0.5f};
    // Spawn hides the arrow, which ends this routine at its next wait.
    if (Obstacle* owner = obstacle.get()) {
        owner->Spawn();
        owner->ReAddToList();
    }
    // Cleared before the next wait, where the routine ends; otherwise the reused arrow would never
    // move.
    disappearing = false;
    co_await engine::NextFrame{};
}
