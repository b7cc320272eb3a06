// Leaderboard: signs the local player in to the platform's game service when it is made, and
// keeps the outcome. One per scene; a second copy removes itself.
#pragma once

#include "engine/core/Component.h"

#include <string>

class Leaderboard : public engine::Component {
public:
    static inline engine::Ref<Leaderboard> instance;

    std::string googlePlayLeaderboardID;
    std::string boardInUse;
    bool isLogged = false;

    void Awake() override;
};
