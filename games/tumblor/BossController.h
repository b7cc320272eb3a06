// BossController: the boss of boss mode. It drops in, bounces like the cube, creeps toward the
// cube's side, is knocked back and tinted redder by each hit, drops loot, and on its last hit
// bursts into coins and goes back to the pool (the manager sends the next one at once).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/tumblor/BossLevel.h"

#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Tumblor {

class BossController : public engine::Component {
public:
    static constexpr float scaleYLimit = 1.3f;
    static constexpr float scaleXLimit = 1.0f;
    static constexpr float elasticity = 0.65f;
    static constexpr float forceLimit = 0.6f;

    int healPoint = 1;
    std::vector<BossLevel> bossLevel;  // set in the scene
    float speedHor = 5;
    float speedVer = 4.5f;
    float distanceBack = 0.5f;
    engine::Ref<engine::SpriteRenderer> spriteRenderUnit;
    engine::Ref<engine::GameObject> spikes;  // set in the scene: the part that hurts
    engine::Vector3 originalPos{0};
    float force = 1;
    int index = 0;
    float posX = 0;
    float step = 0.8f;
    float shakeDuration = 0.075f;
    bool isBack = false;
    bool isMove = false;
    bool isDie = false;
    bool isJump = true;
    float leftLimit = 0;
    int point = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Color Tint() const;

    engine::Routine FallDown();
    engine::Routine JumpAnimation();
    engine::Routine FallAnimation();
    engine::Routine DropCollect();
    engine::Routine Die(float seconds);

private:
    void SetTint(engine::Color c);
};

}  // namespace Tumblor
