// The snowball arena's scenes: the name screen "EnterName" and the level scenes "s1" to "s7",
// with the pictures and sounds they use.
#pragma once

#include "engine/core/Engine.h"

void RegisterSnowballScenes(engine::Engine& engine);
