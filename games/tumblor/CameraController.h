// CameraController: in the run the camera follows the cube sideways with a critically damped
// spring; when the cube dies it shakes for a tenth of a second and stays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tumblor {

class CameraController : public engine::Component {
public:
    static constexpr float timShakeDelay = 0.01f;
    engine::Vector3 velocity{0};
    engine::Vector3 originalDistance{0};
    float smoothTime = 0.1f;
    float shakeDuration = 0.1f;
    float shakeAmount = 0.2f;
    engine::Vector3 originalPos{0};
    float currentShakeDuration = 0;
    float timeShake = 0;

    void Start() override;
    void Update() override;
    void Shake();
    void FixPosition();
};

}  // namespace Tumblor
