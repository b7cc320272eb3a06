/*
 * Turns the first knife contact into a payment, a sound and a splat, then leaves the object to
 * expire. The trigger does all the work once; Start only readies the body so that the apple rides
 * on its disc instead of falling.
 */
#include "games/knife/Apple.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "games/knife/AudioController.h"
#include "games/knife/GeneralFunction.h"
#include "shell/GlobalValue.h"
#include "shell/SaturatingAdd.h"

void Apple::Start() {
    rb = gameObject().GetComponentInChildren<engine::Rigidbody2D>(true);
    if (rb) rb->setBodyType(engine::RigidbodyType2D::Kinematic);
}

void Apple::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Rigidbody2D* body = other.attachedRigidbody();
    // The tag may sit on the collider's own object or on the object holding its body, so both are
    // tried.
    const bool knife =
        other.CompareTag("Knife") || (body && body->gameObject().CompareTag("Knife"));
    if (!knife || hit_) return;
    hit_ = true;  // both colliders of one knife may enter in the same step
    AudioController::Single(appleHitSfx, 1);
    GlobalValue::Apple(SaturatingAdd(GlobalValue::Apple(), 2));
    // The counter is refreshed after the balance is written.
    if (GeneralFunction* counter = GeneralFunction::intance.get()) counter->UpdateApple();
    // Off the disc, the splat no longer turns with it, and the disc's burst, which goes through
    // its children, passes this apple by.
    transform().SetParent(nullptr, true);
    for (auto* c : gameObject().GetComponentsInChildren<engine::Collider2D>(true))
        c->setEnabled(false);
    if (Sprite) Sprite->setEnabled(false);
    if (splatApple) splatApple->Play();
    engine::Destroy(gameObject(), 3);
}
