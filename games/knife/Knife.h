// Knife: a throwable knife. It waits kinematic at the spawn point with its colliders off, flies
// up on a throw, sticks in the wood it meets, and ends the round when it meets a stuck knife.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
class TrailRenderer;
struct Collision2D;
}  // namespace engine

class Knife : public engine::Component {
public:
    float speed = 7;        // the throw's impulse, N·s upwards
    bool isFire = false;    // thrown
    bool isHitted = false;  // stuck, or dead after striking a knife
    engine::Ref<engine::Rigidbody2D> rb;
    engine::AudioClipRef knifeHitsfx;    // knife on knife
    engine::AudioClipRef ThrowKnifeSfx;  // the throw

    void Start() override;
    // The streak shows only while the knife flies free.
    void LateUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    void ThrowKnife();
    // Fades out over 2 s, then removes the knife.
    void DestroyMe();
    // Hands the end of the round to the round controller.
    void gameOver();

    // Both box colliders (blade and handle) on or off.
    void SetCollidersEnabled(bool on);
    engine::Rigidbody2D* body();

private:
    std::vector<engine::BoxCollider2D*> Colliders() const;
    bool fading_ = false;
    engine::Ref<engine::TrailRenderer> trail_;
};
