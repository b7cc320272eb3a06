// revive: on each revive button (the name screen's and the win panel's). Pressing the button
// asks the bridge for rewarded video 7; this marks the press and hides the button.
#pragma once

#include "engine/core/Component.h"
#include "shell/SceneKit.h"

class revive : public engine::Component {
public:
    void Start() override;  // stores 0 under "revive"
    void OnReviveButton();  // stores 1 under "revive" and hides the button
};

// A revive button "ReviveButton" (action "OnReviveButton") with its video badge: a press asks
// the active scene's bridge for video 7, then runs OnReviveButton. Shown or hidden by its screen.
engine::GameObject& MakeReviveButton(engine::GameObject& parent, UiBox box);
