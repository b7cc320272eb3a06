// CharacterBehaviour: a mover that runs straight ahead: every physics step its body's velocity
// is its facing's x and z times MovingSpeed, with no height.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

class CharacterBehaviour : public engine::Component {
public:
    float MovingSpeed = 0;  // m/s

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody> rb_;
};
