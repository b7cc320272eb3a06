// The crowd game's scene "Gameplay", with the pictures and sounds it uses and its reward hook.
#pragma once

#include "engine/core/Engine.h"

void RegisterCrowdScenes(engine::Engine& engine);
