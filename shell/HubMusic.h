// HubMusic: the hubs' light looping tune; it plays while its scene is open and stops with it.
// The tune is still being made in the first moments after start: it then starts as soon as it
// is ready.
#pragma once

#include "engine/core/Component.h"

class HubMusic : public engine::Component {
public:
    float volume = 0.45f;  // under the clicks
    void Start() override;
    void Update() override;

private:
    bool waiting_ = false;  // for the tune to be made
    void Play();
};
