// The knife home "1.Home" and the art and sounds of the home, the shop and the wheel.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

void RegisterKnifeHome(engine::Engine& engine);
void BuildKnifeHome(engine::Scene& scene);
