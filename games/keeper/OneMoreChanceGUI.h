// OneMoreChanceGUI: a second-chance panel, which the round never offers (it stays hidden); its
// game-over button would end the round at once.
#pragma once

#include "engine/core/GameObject.h"

class OneMoreChanceGUI : public engine::Component {
public:
    void Activate() { gameObject().SetActive(true); }
    void Deactivate() { gameObject().SetActive(false); }
    void OnOneMoreChanceButtonClick();
    void OnGameOverButtonClick();
};
