/*
 * Plays out the character's defeat when something enters its trigger or when Arrow calls Hit
 * directly. hasBeenHit lets the sequence run once: the flash starts, ring and skin go off, the
 * picture is thrown as a physics body, the spawner stops and Death is raised. The fade goes on as
 * a routine of this component after Hit returns, so this object has to stay active until it is
 * done.
 */
#include "games/keeper/CharacterHitManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/keeper/CharacterSpriteManager.h"
#include "games/keeper/GameEventsCollection.h"
#include "games/keeper/KeeperContent.h"
#include "games/keeper/ObstacleSpawnerManager.h"

void CharacterHitManager::OnTriggerEnter2D(engine::Collider2D& other) {
    if (hasBeenHit) return;
    engine::GameObject& intruder = other.gameObject();
    // Hit deactivates the spawner's object, and an intruder parented under it would vanish at the
    // moment of impact.
    intruder.transform().SetParent(nullptr);
    // Arrow destroys its own body in Start, so an intruder can arrive without one.
    if (!intruder.GetComponent<engine::Rigidbody2D>()) intruder.AddComponent<engine::Rigidbody2D>();
    Hit();
}

void CharacterHitManager::Hit() {
    if (hasBeenHit) return;
    if (engine::SpriteRenderer* f = flash.get()) {
        f->gameObject().SetActive(true);
        StartRoutine(fadeFlash());
    }
    if (engine::SpriteRenderer* ring = keeperRing.get()) ring->setEnabled(false);
    if (CharacterSpriteManager* skin = playerSpriteManager.get()) skin->setEnabled(false);
    // Set before Death is raised, so a Hit call made from there would return at once.
    hasBeenHit = true;
    if (engine::GameObject* picture = playerSprite.get()) {
        // Detached so that the picture falls on its own and no longer follows its parent.
        picture->transform().SetParent(nullptr);
        // A small round shape gives the falling picture the inertia its spin needs; on the
        // sensor layer it meets the obstacles but never the keeper or the triggers.
        picture->setLayer(keeper::kSensorLayer);
        picture->AddComponent<engine::CircleCollider2D>().setRadius(0.3f);
        auto& body = picture->AddComponent<engine::Rigidbody2D>();
        if (engine::GameObject* particle = playerParticle.get()) engine::Destroy(*particle);
        // The sideways push is drawn from -3 to 3, while the spin is the same each time.
        body.AddForce({engine::Random::Range(-3.0f, 3.0f), 0}, engine::ForceMode2D::Impulse);
        body.AddTorque(30, engine::ForceMode2D::Impulse);
    }
    if (ObstacleSpawnerManager* spawner = ObstacleSpawnerManager::instance.get())
        spawner->gameObject().SetActive(false);
    if (GameEventsCollection* events = GameEventsCollection::instance.get()) events->Death();
}

engine::Routine CharacterHitManager::fadeFlash() {
    engine::SpriteRenderer* f = flash.get();
    if (!f) co_return;
    const engine::Color current = f->color();
    // Only the alpha differs from the current colour, so the flash fades without changing hue.
    const engine::Color target = current.WithAlpha(0);
    if (engine::GameObject* h = hitSprite.get()) h->SetActive(true);
    float p = 0;
    while (p <= 1) {
        // The fade takes about half a second: at 0.02 s a frame p grows by 0.04. The step comes
        // before the drawing, so the last pass uses a p just above 1.
        p += engine::Time::deltaTime() / 0.5f;
        // Looked up again on each frame, since the flash may be destroyed during a wait.
        if (engine::SpriteRenderer* live = flash.get())
            live->setColor(engine::Color::Lerp(current, target, p));
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* h = hitSprite.get()) h->SetActive(false);
    if (engine::SpriteRenderer* live = flash.get()) live->gameObject().SetActive(false);
}
