// InGameGUI: the display over a running round — the score, the special points, and the pause
// and tutorial buttons.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class InGameGUI : public engine::Component {
public:
    static inline engine::Ref<InGameGUI> instance;

    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> specialPointsText;

    void Awake() override { instance = this; }
    void Update() override;

    void OnPauseButtonClick();
    void OnTutorialButtonClick();
};
