// SunController: the sun in the top-right corner, turning slowly and keeping its place on the
// screen whatever the camera does.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tumblor {

class SunController : public engine::Component {
public:
    engine::Vector3 pos{0};

    void Start() override;
    void LateUpdate() override;
    // After every other late step, so it sees the camera's last position of the frame.
    int ExecutionOrder() const override { return 100; }
};

}  // namespace Tumblor
