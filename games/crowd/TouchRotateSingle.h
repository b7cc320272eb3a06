// TouchRotateSingle: the steering pad. A drag turns the player: its offset from where it began,
// in inches and at most maxDistanceInInch long, is the direction (screen right = world x, screen
// up = world z). Letting go keeps the direction. The pad's knob shows the drag: it sits off the
// pad's middle by the direction while the pointer is held, and goes back to the middle after.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

class TouchRotateSingle : public engine::Component {
public:
    static inline engine::Vector3 eulerRotation{0};

    float maxDistanceInInch = 0.3f;
    float dpi = 96;
    engine::Vector2 initialPosition{0};
    engine::Ref<engine::RectTransform> knob;  // none: nothing shows the drag
    float knobTravel = 80;                    // canvas points from the middle at a full drag

    void Start() override;
    void Update() override;

    // The direction for a drag from `from` to `to` (screen pixels).
    engine::Vector3 DirectionOf(engine::Vector2 from, engine::Vector2 to) const;

private:
    void PlaceKnob(engine::Vector3 direction);

    bool dragging_ = false;
    engine::Vector2 knobHome_{0};
};
