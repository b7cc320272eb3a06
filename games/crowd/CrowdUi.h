// CrowdUi: the crowd game's canvas — the menu "Canvas/Menu", the in-game panel, the two end
// panels, the ranking block, the steering pad and the ten group markers.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class GameManager;
class GameTimer;
class PlayerMaterialChanger;

struct CrowdUiParts {
    GameManager* manager;
    GameTimer* timer;
    PlayerMaterialChanger* lookChooser;
};

void BuildCrowdUi(engine::Scene& scene, const CrowdUiParts& parts);
