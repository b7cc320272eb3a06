// RateManager: opens the app's store page, where the player can rate it.
#pragma once

#include "engine/core/Component.h"

#include <string>

class RateManager : public engine::Component {
public:
    static inline engine::Ref<RateManager> instance;

    std::string androidAppStoreUrl;

    void Awake() override { instance = this; }
    void rateGame();
};
