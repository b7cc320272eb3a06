// RotateCharacter: the menu's preview figure turns to the heading of a drag across the screen
// (before the round starts).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class RotateCharacter : public engine::Component {
public:
    void Update() override;
    // The heading (degrees about y) of a drag from `from` to `to`.
    static float Heading(engine::Vector2 from, engine::Vector2 to);

private:
    engine::Vector2 began_{0};
};
