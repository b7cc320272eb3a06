// HubMusic: the hubs' light looping tune; it plays while its scene is open and stops with it.
#pragma once

#include "engine/core/Component.h"

class HubMusic : public engine::Component {
public:
    float volume = 0.45f;  // under the clicks
    void Start() override;
};
