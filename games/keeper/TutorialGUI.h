// TutorialGUI: the page that shows how to play, over a round with time stopped. Opening it is
// remembered ("TUTORIALSHOWN"); closing it always gives back time scale 1.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Image;
}

class TutorialGUI : public engine::Component {
public:
    engine::Ref<engine::Image> soundButton;
    std::string soundEnabledImage;
    std::string soundDisabledImage;
    std::string tutorialShownKey = "TUTORIALSHOWN";

    void Update() override;

    void Activate();
    void Deactivate();
    void OnCloseButtonClick();
    void onHomeButtonClick();
    // Flips the app's sound switch, as the pause panel's button does: setting the listener's
    // volume alone would be undone by the sound manager in the next frame.
    void OnSoundButtonClick();
};
