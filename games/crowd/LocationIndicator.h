// LocationIndicator: places a marker — over its leader (4 m up) while the camera sees it, the
// arrow pointing down at it; otherwise at the screen's edge, the arrow turned towards it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class LocationIndicator : public engine::Component {
public:
    engine::Ref<engine::Transform> TargetToIndicate;
    float offScreenPositionOffset = 1;
    engine::Vector3 onScreenPositionOffset{0, 100, 0};
    engine::Vector3 onScreenPositionOffsetArrow{0, 100, 0};
    engine::Ref<engine::Transform> UiRotational;
    engine::Ref<engine::Transform> UiStational;
    bool isOnScreen = false;

    void FixedUpdate() override;

    struct Placement {
        bool onScreen = false;
        engine::Vector3 stational{0};
        engine::Vector3 arrow{0};
        float arrowDegrees = 0;  // about z
    };
    // Where the parts go for a target at screen point p (pixels, p.z its depth) on a screen of
    // `size` pixels seen between `nearPlane` and `farPlane`.
    Placement Place(engine::Vector3 p, engine::Vector2 size, float nearPlane, float farPlane) const;
};
