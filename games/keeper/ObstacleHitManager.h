// ObstacleHitManager: on every collider-bearing part of an obstacle. The keeper's touch scores
// once a part (and, but for rotators, once an obstacle), with sparks on a hard hit; any
// collision breaks a piece off a rotator or marks an ordinary obstacle as hit.
#pragma once

#include "engine/core/Component.h"

namespace engine {
struct Collision2D;
}
class Obstacle;

class ObstacleHitManager : public engine::Component {
public:
    engine::Ref<Obstacle> obstacle;
    float minMagnitudeParticle = 9;
    float maxMagnitudeMultiplier = 2.2f;
    bool hitByKeeper = false;

    void OnEnable() override { hitByKeeper = false; }
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    void CheckScorePoint();
    void SpawnHitParticles(const engine::Collision2D& collision);
    void CompoundHit();
    void NormalHit();
    void SpawnSpecialArrowParticle();
};
