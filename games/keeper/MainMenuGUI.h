// MainMenuGUI: the keeper game's main menu — the best score and the rounds played under their
// designed captions, play, shop, rate and back to the hub.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Text;
}

class MainMenuGUI : public engine::Component {
public:
    static inline engine::Ref<MainMenuGUI> instance;

    engine::Ref<engine::Text> highscoreText;
    engine::Ref<engine::Text> gamesPlayedText;
    std::string originalHighScoreText;
    std::string originalGamesPlayedText;

    void Awake() override;
    void Update() override;

    void OnPlayButtonClick();
    void OnShopButtonClick();
    void OnRateButtonClick();
    void OnBackMainButtonClick();
};
