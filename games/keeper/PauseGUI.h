// PauseGUI: the pause panel over a round. It stops time and gives back the time scale it
// found; its home button abandons the round by loading the scene again; its sound button
// flips the app's sound switch.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Image;
}

class PauseGUI : public engine::Component {
public:
    engine::Ref<engine::Image> soundButton;
    std::string soundEnabledImage;
    std::string soundDisabledImage;
    float timeScaleBeforePause = 1;

    void Update() override;

    void Activate();
    void Deactivate(float newTimeScale);
    void OnCloseButtonClick();
    void onHomeButtonClick();
    void OnSoundButtonClick();
};
