// PlayerMovement: the player always runs forward at `speed`, kept on the ground, turned to the
// steering pad's direction.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics3d/CharacterController.h"

class PlayerMovement : public engine::Component {
public:
    float speed = 6;  // m/s
    engine::Ref<engine::CharacterController> controller;

    void Awake() override;
    void Update() override;
};
