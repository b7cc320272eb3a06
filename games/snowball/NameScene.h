// The snowball arena's name screen "EnterName", and the pictures and sounds of its panels.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

void RegisterNameScene(engine::Engine& engine);
void BuildEnterName(engine::Scene& scene);
