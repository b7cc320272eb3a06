// The interface of a level scene around the round: the head-up display, the floating name
// labels, and the win and lose panels (both made inactive).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <vector>

struct ArenaUi {
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> losePanel;
};

// `playerAnchor` is the player character's name anchor (its first child), `botAnchors` the
// bots' anchors; each gets a label that follows it. Call after the main camera exists.
ArenaUi BuildArenaUi(engine::Scene& scene, engine::GameObject& playerAnchor,
                     const std::vector<engine::Ref<engine::GameObject>>& botAnchors);
