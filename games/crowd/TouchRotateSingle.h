// TouchRotateSingle: the steering pad. A drag turns the player: its offset from where it began,
// in inches and at most maxDistanceInInch long, is the direction (screen right = world x, screen
// up = world z). Letting go keeps the direction.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class TouchRotateSingle : public engine::Component {
public:
    static inline engine::Vector3 eulerRotation{0};

    float maxDistanceInInch = 0.3f;
    float dpi = 96;
    engine::Vector2 initialPosition{0};

    void Start() override;
    void Update() override;

    // The direction for a drag from `from` to `to` (screen pixels).
    engine::Vector3 DirectionOf(engine::Vector2 from, engine::Vector2 to) const;

private:
    bool dragging_ = false;
};
