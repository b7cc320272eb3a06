// CharacterHitManager: the character's trigger. The first thing to enter it ends the round: a
// flash, the ring gone, the picture knocked aside with a spin, the spawner switched off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class CharacterSpriteManager;

class CharacterHitManager : public engine::Component {
public:
    static inline engine::Ref<CharacterHitManager> instance;

    bool hasBeenHit = false;
    engine::Ref<engine::GameObject> playerSprite;
    engine::Ref<engine::GameObject> hitSprite;
    engine::Ref<engine::GameObject> playerParticle;
    engine::Ref<engine::SpriteRenderer> keeperRing;
    engine::Ref<engine::SpriteRenderer> flash;
    engine::Ref<CharacterSpriteManager> playerSpriteManager;

    void Awake() override { instance = this; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Hit();

private:
    engine::Routine fadeFlash();
};
