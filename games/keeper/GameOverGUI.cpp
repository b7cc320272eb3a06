/*
 * Fills the end-of-round panel and answers its buttons. Update copies score, best and special
 * points from ScoreHandler into the texts, while OnEnable decides whether the coin button shows.
 * Playing again loads the whole scene; going to the shop swaps this panel for the shop's through
 * GUIManager.
 */
#include "games/keeper/GameOverGUI.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/keeper/GUIManager.h"
#include "games/keeper/KeeperContent.h"
#include "games/keeper/ScoreHandler.h"
#include "games/keeper/SoundsManager.h"
#include "shell/GlobalValue.h"

#include <string>

void GameOverGUI::OnEnable() {
    if (engine::Button* coin = GetCoinButton.get())
        coin->gameObject().SetActive(GlobalValue::VideoAppear() == 1);
}

// Polling each frame lets points granted while the panel is open appear without a signal.
void GameOverGUI::Update() {
    ScoreHandler* scores = ScoreHandler::instance.get();
    if (!scores) return;
    if (engine::Text* t = scoreText.get()) t->setText(std::to_string(scores->score));
    if (engine::Text* t = highScoreText.get()) t->setText(std::to_string(scores->highScore));
    if (engine::Text* t = diamondText.get()) t->setText(std::to_string(scores->specialPoints));
}

void GameOverGUI::OnPlayButtonClick() {
    engine::LoadScene(keeper::kSceneName);
}

void GameOverGUI::OnPlayGameButtonClick() {
    engine::LoadScene(keeper::kSceneName);
}

void GameOverGUI::OnBallShopClick() {
    if (SoundsManager* s = SoundsManager::instance.get()) s->PlayMenuButtonSound();
    // This panel goes off first, so the two are not up together.
    Deactivate();
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowShopGUI();
}

void GameOverGUI::OnGetCoinButtonClick() {
    if (SoundsManager* s = SoundsManager::instance.get()) s->PlayMenuButtonSound();
    // Blocks a further press; the button stays visible.
    if (engine::Button* coin = GetCoinButton.get()) coin->interactable = false;
}

void GameOverGUI::Deactivate() {
    gameObject().SetActive(false);
}
