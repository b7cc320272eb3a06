// StoneBarController: one bar of a bar conveyor; it moves along its direction and shakes when
// the cube touches it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tumblor {

class StoneBarController : public engine::Component {
public:
    engine::Vector3 DirVer{0, -1, 0};
    float SpeedVer = 3;
    engine::Vector3 originalPos{0};
    float shakeDuration = 0.15f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void DoShake();
};

}  // namespace Tumblor
