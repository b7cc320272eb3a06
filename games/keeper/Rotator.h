// Rotator: the turning part of a rotator obstacle, 200° a second one way or the other (drawn
// anew at each drop), for as long as it sits under its obstacle; a piece knocked off stops.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class Rotator : public engine::Component {
public:
    int direction = 1;
    engine::Ref<engine::Transform> objectParent;

    void OnEnable() override;
    void Update() override;

    static constexpr float kDegreesPerSecond = 200;
};
