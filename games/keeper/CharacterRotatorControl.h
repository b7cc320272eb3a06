// CharacterRotatorControl: turns its object about the view axis, one turn a second by default
// (the character's halo spins while the picture itself stays upright).
#pragma once

#include "engine/core/Component.h"

class CharacterRotatorControl : public engine::Component {
public:
    float speedMultiplier = 1;

    void Update() override;
};
