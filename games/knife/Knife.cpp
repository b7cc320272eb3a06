/*
 * Takes a knife from waiting to thrown to stuck or dead, tracked by isFire and isHitted, with the
 * static Game2Manager::isGameOver stopping throws and hits once a round is lost. ThrowKnife frees
 * the body and pushes it; OnCollisionEnter2D then either hands the hit to the disc's Circle or,
 * against another thrown knife, starts the fade and ends the round half a second later.
 */
#include "games/knife/Knife.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Builders.h"
#include "engine/tween/Tweens.h"
#include "games/knife/AudioController.h"
#include "games/knife/Circle.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GamePlayManager.h"

namespace {

// The tag of what was met: its body's object when it has a body, else its own object.
const std::string& TagOf(const engine::Collision2D& collision) {
    if (engine::Rigidbody2D* body = collision.rigidbody.get()) return body->tag();
    if (engine::GameObject* object = collision.gameObject.get()) return object->tag();
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return none;
}

}  // namespace

void Knife::Start() {
    trail_ = gameObject().GetComponentInChildren<engine::TrailRenderer>(true);
    rb = gameObject().GetComponentInChildren<engine::Rigidbody2D>(true);
    if (!rb) {
        engine::log::Warn("knife: '{}' has no Rigidbody2D; it cannot fly", name());
        return;
    }
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
}

void Knife::LateUpdate() {
    if (engine::TrailRenderer* trail = trail_.get()) trail->setEmitting(isFire && !isHitted);
}

engine::Rigidbody2D* Knife::body() {
    // Looked up again when empty, so a throw that comes before Start still finds its body.
    if (!rb) rb = gameObject().GetComponentInChildren<engine::Rigidbody2D>(true);
    return rb.get();
}

std::vector<engine::BoxCollider2D*> Knife::Colliders() const {
    return gameObject().GetComponentsInChildren<engine::BoxCollider2D>(true);
}

void Knife::SetCollidersEnabled(bool on) {
    for (engine::BoxCollider2D* c : Colliders()) c->setEnabled(on);
}

void Knife::ThrowKnife() {
    if (isFire || Game2Manager::isGameOver) return;
    engine::Rigidbody2D* b = body();
    // Leaves before isFire is set, so a knife without a body stays unthrown.
    if (!b) return;
    isFire = true;
    // A knife still sliding into place is thrown from the place it was sliding to.
    if (engine::Tweens::HasCurrent()) engine::Tweens::Current().Kill(transform(), true);
    SetCollidersEnabled(true);
    // Must come before the impulse: a kinematic body does not respond to forces.
    b->setBodyType(engine::RigidbodyType2D::Dynamic);
    b->AddForce({0, speed}, engine::ForceMode2D::Impulse);
    AudioController::Single(ThrowKnifeSfx, 1);
}

void Knife::OnCollisionEnter2D(engine::Collision2D& collision) {
    const std::string& tag = TagOf(collision);
    if (tag == "Knife") {
        Knife* other = nullptr;
        if (engine::Rigidbody2D* otherBody = collision.rigidbody.get())
            other = otherBody->gameObject().GetComponent<Knife>();
        // Both knives may be told of the same contact. The stuck one leaves here through isHitted,
        // so only the flying one goes on; a knife still waiting does not count as an obstacle.
        if (isHitted || !isFire || !other || !other->isFire || Game2Manager::isGameOver) return;
        // Knife on knife: this one bounces off and the round ends.
        isHitted = true;
        Game2Manager::isGameOver = true;
        // With its colliders off, the falling knife cannot hit anything else.
        SetCollidersEnabled(false);
        AudioController::Single(knifeHitsfx, 1);
        if (engine::Rigidbody2D* b = body()) {
            b->setFreezeRotation(false);
            // Clears the upward flight first, so the bounce depends on the downward impulse alone.
            // The spin set next lies between 20 * 25 = 500 and 50 * 25 = 1250.
            b->setVelocity({0, 0});
            b->setAngularVelocity(engine::Random::Range(20.0f, 50.0f) * 25);
            b->AddForce({engine::Random::Range(-5.0f, 5.0f), -30}, engine::ForceMode2D::Impulse);
        }
        DestroyMe();
        // The delay ends well inside the 2 s fade, so the knife is still there when the call is
        // due.
        Invoke([this] { gameOver(); }, 0.5f);
        return;
    }
    if (tag == "Wood" && !isHitted && !Game2Manager::isGameOver) {
        engine::GameObject* disc = collision.gameObject.get();
        Circle* circle = disc ? disc->GetComponentInParent<Circle>() : nullptr;
        if (circle) circle->OnKnifeHit(*this);
    }
}

void Knife::DestroyMe() {
    // A second call would start another fade on the same sprite.
    if (fading_) return;
    fading_ = true;
    // The tween holds a Ref, not a pointer, so its callback does nothing if the knife is already
    // gone.
    engine::Ref<engine::GameObject> self(gameObject());
    auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!sprite) {
        engine::Destroy(gameObject(), 2);
        return;
    }
    engine::DOFade(*sprite, 0, 2).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) engine::Destroy(*self);
    });
}

void Knife::gameOver() {
    if (GamePlayManager* manager = GamePlayManager::instance.get()) manager->GameOver();
}
