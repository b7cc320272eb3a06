// PlayerController: the cube. It bounces between the floor and the ceiling on its own,
// squashing as it turns; in the run it walks right, in the fixed modes it drifts back left; a
// tap (pointer or space) dashes it right. Obstacles kill it unless the super power is on, coins
// pay, and a sheet or a boss ("Target") ends the dash.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/tumblor/GameState.h"

#include <vector>

namespace engine {
class Animator;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace Tumblor {

class PlayerController : public engine::Component {
public:
    static inline engine::Event<> PlayerDied;

    static constexpr float posYBounce = 0.1f;
    static constexpr float posYFall = 4.5f;
    static constexpr float scaleYLimit = 1.2f;
    static constexpr float scaleXLimit = 1.0f;
    static constexpr float elasticity = 0.65f;

    engine::Ref<engine::TrailRenderer> trail;  // set in the scene
    engine::Ref<engine::Animator> animator;    // found at start
    int dir = -1;
    float force = 1;
    engine::Vector3 targetPoint{0};
    bool IsDie = false;
    bool isPlay = false;
    float LimitLeft = 0;
    bool IsDash = false;
    bool IsSuper = false;
    bool IsGlasses = false;
    bool IsMagnet = false;
    int StepDash = 0;
    int MultiCoin = 1;
    float forceLimit = 0.6f;
    float timeTap = 0;
    bool isJump = false;
    std::vector<engine::Ref<engine::Transform>> TargetList;
    std::vector<float> MileStoneList;
    float speedVer = 3;     // set in the scene
    float speedHor = 1.2f;  // set in the scene
    float speedDash = 24;   // set in the scene
    float timeCooldown = 0.15f;
    engine::RoutineHandle dashRoutine;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Die();
    void Dash(float speed);
    void ChangeCharAction();
    void OnGameStateChanged(GameState newState, GameState oldState);

    // The first live target (a sheet or a boss), skipping any that has gone.
    engine::Transform* FirstTarget();
    void RemoveTarget(const engine::Transform& target);

private:
    void NormalDash(float speed);
    void SuperDash(float speed);
    void MoveHorizontal(float dt);
    void Bounce(float dt);
    bool Tapped() const;

    engine::Routine PlayGame();
    engine::Routine FallAnimation(float seconds);
    engine::Routine JumpAnimation();
    engine::Routine DashAnimation();
    engine::Routine DieAni(float seconds);

    bool waitingForTarget_ = false;  // a super chain dropped the last target placed so far
    uint64_t stateListener_ = 0;
    uint64_t characterListener_ = 0;
};

}  // namespace Tumblor
