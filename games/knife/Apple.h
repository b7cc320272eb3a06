// Apple: an apple on a disc; a knife that hits it pays two apples and splats it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class Apple : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> splatApple;
    engine::Ref<engine::SpriteRenderer> Sprite;
    engine::AudioClipRef appleHitSfx;
    engine::Ref<engine::Rigidbody2D> rb;

    void Start() override;  // finds its body, makes it kinematic
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool hit_ = false;
};
