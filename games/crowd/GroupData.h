// GroupData: one group of the crowd round — its leader, look, counts and marker. Entry 0 of
// GameManager::data is the player's group.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>

class Indicator;

struct GroupData {
    std::string LeaderName;
    std::shared_ptr<engine::Material> leaderMaterial;
    int GroupCount = 1;
    int KillCount = 0;
    engine::Ref<engine::GameObject> groupLeader;
    int groupId = 0;
    engine::Ref<Indicator> indicatorInstance;
    bool isDead = false;
    int PhysicsLayerID = 0;
    engine::Color groupColor = engine::Color::white;
};

using GroupRef = std::shared_ptr<GroupData>;
