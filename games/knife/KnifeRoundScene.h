// The knife round "1.Game" and the art and sounds of discs, knives and apples.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

void RegisterKnifeRound(engine::Engine& engine);
void BuildKnifeRound(engine::Scene& scene);
