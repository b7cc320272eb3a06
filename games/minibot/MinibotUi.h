// MinibotUi: the interface of the arena "QMTB" — the start screen, the head-up texts, the
// floating name labels, the size-up badge and the two ends — wired to the round's components.
#pragma once

#include "engine/core/Scene.h"
#include "games/minibot/MinibotWorld.h"

class AiManager;

// Call after the main camera (with its bridge) and the world exist.
void BuildMinibotUi(engine::Scene& scene, const MinibotWorld& world, AiManager& bonus);
// The on-screen joystick that ControlScript makes under the first touch.
engine::Template JoystickTemplate();
