/*
 * Shows the menu's figures and passes its buttons on to the managers. Awake stores the two
 * captions, Update rebuilds both texts from them and ScoreHandler's numbers every frame, and play
 * and shop switch the menu off as they hand over. Each manager is looked up at the moment of use,
 * so one that is absent just leaves that step out.
 */
#include "games/keeper/MainMenuGUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "games/keeper/GUIManager.h"
#include "games/keeper/RateManager.h"
#include "games/keeper/ScoreHandler.h"
#include "games/keeper/SoundsManager.h"
#include "games/keeper/VantrelGameManager.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

#include <string>

namespace {

void ButtonSound() {
    if (SoundsManager* s = SoundsManager::instance.get()) s->PlayMenuButtonSound();
}

}  // namespace

void MainMenuGUI::Awake() {
    instance = this;
    // Must be read before the first Update, which overwrites the text; appending to the shown text
    // instead would pile up numbers.
    if (engine::Text* t = highscoreText.get()) originalHighScoreText = t->text();
    if (engine::Text* t = gamesPlayedText.get()) originalGamesPlayedText = t->text();
}

void MainMenuGUI::Update() {
    ScoreHandler* scores = ScoreHandler::instance.get();
    if (!scores) return;
    if (engine::Text* t = highscoreText.get())
        t->setText(originalHighScoreText + "<size=40>" + std::to_string(scores->highScore) +
                   "</size>");
    if (engine::Text* t = gamesPlayedText.get())
        t->setText(originalGamesPlayedText + std::to_string(scores->numberOfGames));
}

void MainMenuGUI::OnPlayButtonClick() {
    ButtonSound();
    if (VantrelGameManager* round = VantrelGameManager::instance.get()) round->StartGame();
    gameObject().SetActive(false);
}

void MainMenuGUI::OnShopButtonClick() {
    ButtonSound();
    gameObject().SetActive(false);
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowShopGUI();
}

void MainMenuGUI::OnRateButtonClick() {
    ButtonSound();
    if (RateManager* rate = RateManager::instance.get()) rate->rateGame();
}

void MainMenuGUI::OnBackMainButtonClick() {
    // Other values leave the click without effect.
    const int32_t type = GlobalValue::UITpyeAppear();
    if (type == 1 || type == 2) Service::ReturnToHub();
}
