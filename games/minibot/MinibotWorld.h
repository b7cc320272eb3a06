// MinibotWorld: the 3D part of the arena "QMTB" — the walled toy-town floor and its blocks, the
// navigation mesh, the eleven characters and the free mini-bots — and the bonus pack template.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

#include <vector>

struct MinibotWorld {
    engine::Ref<engine::GameObject> player;
    std::vector<engine::Ref<engine::GameObject>> characters;  // the player first
    std::vector<engine::Ref<engine::GameObject>> holders;     // their "NameHolder"s
    std::vector<engine::Ref<engine::GameObject>> killZones;
};

// Builds the floor, the characters and `extraMiniBots` free mini-bots on top of the layout's
// (spread on a grid over the floor; the benchmarks ask for thousands). The slot lists hold a
// slot for every mini-bot the scene can hold, the bonus included.
MinibotWorld BuildMinibotWorld(engine::Scene& scene, int extraMiniBots = 0);

// A bonus copy: a pack of five free mini-bots round the place it is made at.
engine::Template BonusPack();
// One free mini-bot at (x, z), created in the scene.
engine::GameObject& MakeMiniBot(engine::Scene& scene, float x, float z);
