// ObstacleController: a stone or a column of the run (and the chain hung on one): it shakes
// once when the cube touches it and goes back to the pool 6 units behind the cube.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tumblor {

class ObstacleController : public engine::Component {
public:
    static constexpr float rangeOut = 6;
    engine::Vector3 originalPos{0};
    float shakeDuration = 0.15f;
    int numberShake = 0;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void DoShake();
};

}  // namespace Tumblor
