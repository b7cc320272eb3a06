// VideoRewardScripts: the mini-bot arena's rewarded-video button. It shows only while the host
// offers rewarded videos; a click asks for video order 5 (4 more copies of the arena's bots).
#pragma once

#include "shell/Service.h"

class VideoRewardScripts : public engine::Component {
public:
    static constexpr int32_t kVideoOrder = 5;

    engine::Ref<Service> service;  // set by the scene

    void Start() override;
    void rewardBtnClick();
};
