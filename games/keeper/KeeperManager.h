// KeeperManager: the keeper follows the finger. Each physics step it moves, as a physics move
// that pushes what it meets, part of the way to the pointer: its x at movSpeed / 20 units a
// second, landing once the pointer is within a step's reach; while nothing is held it stops.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
}

class KeeperManager : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rigid;
    float movSpeed = 400;

    void FixedUpdate() override;
};
