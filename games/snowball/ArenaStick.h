// ArenaStick: the touch area under the round's joystick. A press anywhere on it brings the
// stick under the finger and hands it the press; once the press ends the stick goes back to its
// resting place at the bottom of the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Joystick;
}

class ArenaStick : public engine::Component {
public:
    engine::Ref<engine::Joystick> stick;
    engine::Vector2 rest{540, 380};  // canvas pixels

    bool ReceivesPointer() const override { return true; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void Update() override;
};
