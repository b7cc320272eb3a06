// The knife game's scenes: the home menu "1.Home" and the round "1.Game", with the pictures and
// sounds they use.
#pragma once

#include "engine/core/Engine.h"

void RegisterKnifeScenes(engine::Engine& engine);
