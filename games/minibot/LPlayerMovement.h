// LPlayerMovement: a steering by dragging. A press over the ground remembers where it landed
// and how the mover's heading stood to that point; dragging then turns the mover along the drag,
// kept at that angle; it walks forward at 5 m/s all the while.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

class LPlayerMovement : public engine::Component {
public:
    static constexpr float kSpeed = 5;    // m/s
    static constexpr float kRange = 500;  // metres of ray
    uint32_t myLayer = 0xffffffffu;       // the layers the ray sees

    void Update() override;
    void FixedUpdate() override;

private:
    bool GroundUnderPointer(engine::Vector3& at) const;

    bool pressed_ = false;
    engine::Vector3 from_{0};     // where the press landed (height 0)
    engine::Vector3 lastHit_{0};  // the drag's last ground point
    float angle_ = 0;             // degrees from the way to the press point to the heading
};
