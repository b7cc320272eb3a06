// Obstacle: one pooled falling thing of the keeper round. Set up hidden at the spawner, shown
// and let fall when dropped (a stick falls apart into free pieces), held to a top fall speed,
// and put back at the end of its pool once it is far below the view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "games/keeper/ObstacleKind.h"

#include <vector>

namespace engine {
class GameObject;
class Rigidbody2D;
class TrailRenderer;
}  // namespace engine

class Obstacle : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigid;
    ObstacleKind ObstacleType = ObstacleKind::square;
    bool hit = false;
    bool hitByKepper = false;
    bool spawned = false;
    bool maintainAspectRateo = true;
    bool dontScale = false, dontMove = false, dontRotate = false;
    engine::Vector2 startingScale{1};
    engine::Vector2 minMaxSize{0.5f, 2};
    engine::Vector2 minMaxMovement{-2, 2};
    float maxYSpeed = -3.5f;
    std::vector<engine::Ref<engine::GameObject>> specialPieces;
    std::vector<engine::Vector3> specialLocalEuler, specialLocalPosition;
    std::vector<bool> specialHits;
    std::vector<engine::Ref<engine::Rigidbody2D>> specialRigids;
    engine::Ref<engine::TrailRenderer> arrowTrail;

    // The pool makes each copy set itself up at once, hidden, before anything steps.
    void Setup();
    void Start() override { Setup(); }
    void Update() override;

    void Spawn();
    void Drop();
    void Show(bool val);
    void ReAddToList();
    void RandomizeSize();
    void RandomMove();
    void RandomRotate();
    void CompoundSetup();
    void CompoundSpecialSpawn();
    void SpecialDetach();
    void CompoundSpecialHit(engine::GameObject& piece);

    bool compound() const {
        return ObstacleType == ObstacleKind::rotator || ObstacleType == ObstacleKind::stick;
    }
    // Below this the trail goes off, below the next the obstacle is recycled.
    static constexpr float kTrailOffY = -10;
    static constexpr float kRecycleY = -30;

private:
    engine::Routine ShowArrowTrail();
    void RemoveSpecialRigids();
    bool setUp_ = false;
    std::vector<engine::Vector3> specialLocalScale_;  // pieces come back at their own size
};
