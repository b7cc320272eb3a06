// OneMoreChanceGUI: a second-chance panel, which the round never offers (it stays hidden); its
// game-over button would end the round at once.
#pragma once

#include "engine/core/Component.h"

class OneMoreChanceGUI : public engine::Component {
public:
    void OnOneMoreChanceButtonClick();
    void OnGameOverButtonClick();
};
