// FloatStoneController: a stone of the run floating up and down between 0.5 and 5; it shakes
// when the cube touches it and goes back to the pool 6 units behind the cube.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tumblor {

class FloatStoneController : public engine::Component {
public:
    static constexpr float maxY = 5;
    static constexpr float minY = 0.5f;
    static constexpr float rangeOut = 6;
    engine::Vector3 dirVer{0, -1, 0};
    float speedVer = 3;
    engine::Vector3 originalPos{0};
    float shakeDuration = 0.15f;
    bool isUp = false;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void DoShake();
};

}  // namespace Tumblor
