// SuctionAreaController: the magnet's reach around the cube: a coin entering it flies to the
// cube. Radius 2.5 in the run, 8 in the fixed modes (where coins land far from the cube).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CircleCollider2D;
}

namespace Tumblor {

class SuctionAreaController : public engine::Component {
public:
    engine::Ref<engine::CircleCollider2D> cirCollider;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Tumblor
