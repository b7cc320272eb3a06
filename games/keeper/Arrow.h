// Arrow: an obstacle that flies straight at the character at 2.2 units a second, ignoring
// gravity, flashing between two colours. The keeper's ring breaks it for a point; reaching
// the character ends the round. A broken arrow is back in its pool half a second later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class Obstacle;
class ObstacleHitManager;

class Arrow : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigid;
    engine::Ref<ObstacleHitManager> obstacleHit;
    engine::Ref<Obstacle> obstacle;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Color color1 = engine::Color::white;
    engine::Color color2 = engine::Color::red;
    bool disappearing = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static constexpr float kSpeed = 2.2f;
    // How near the character's centre an arrow must come to strike it.
    static constexpr float kStrikeDistance = 0.5f;

private:
    engine::Routine ColorAnimation();
    engine::Routine ArrowHit();
};
