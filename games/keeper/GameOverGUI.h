// GameOverGUI: the panel after a round — the score, the best and the special points; two play
// buttons that load the scene afresh, the shop, and (with videos on) the coin button.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class GameOverGUI : public engine::Component {
public:
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> highScoreText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Button> GetCoinButton;

    void OnEnable() override;
    void Update() override;

    void OnPlayButtonClick();
    void OnPlayGameButtonClick();
    void OnBallShopClick();
    void OnGetCoinButtonClick();
    void Deactivate();
};
