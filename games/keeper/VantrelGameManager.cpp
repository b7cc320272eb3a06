/*
 * Runs a round from start to game over and passes each step on to the score, the interface and the
 * game events. Each scene visit gets one round; asking for another reloads the scene, with a
 * static flag carrying the request across to the new manager's Start. The other managers are
 * looked up at each use and skipped when absent.
 */
#include "games/keeper/VantrelGameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "games/keeper/GUIManager.h"
#include "games/keeper/GameEventsCollection.h"
#include "games/keeper/InGameGUI.h"
#include "games/keeper/KeeperContent.h"
#include "games/keeper/ScoreHandler.h"
#include "games/keeper/SoundsManager.h"

void VantrelGameManager::Awake() {
    instance = this;
}

void VantrelGameManager::Start() {
    gameObject().engine().targetFrameRate = kTargetFrameRate;
    if (startRoundOnLoad) {
        // The flag is static and outlives the scene, so it is cleared before the round starts;
        // otherwise the next load would start one too.
        startRoundOnLoad = false;
        if (GUIManager* gui = GUIManager::instance.get()) gui->HideMainMenuGUI();
        StartGame();
    }
}

void VantrelGameManager::StartGame() {
    if (roundStarted_) {
        // The spawn cycle of this visit has ended and the death flags are set: a second round
        // here would never spawn and never end.
        engine::log::Info("keeper: a new round loads \"{}\" afresh", keeper::kSceneName);
        startRoundOnLoad = true;
        engine::LoadScene(keeper::kSceneName);
        return;
    }
    // From here on, a further StartGame in this visit takes the reload path above.
    roundStarted_ = true;
    // The score is cleared before the state becomes game, so no point of the new round can be lost
    // to the reset.
    ResetGame(true, true);
    if (ScoreHandler* s = ScoreHandler::instance.get()) s->incrementNumberOfGames();
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowInGameGUI();
    gameState = GameState::game;
    if (GameEventsCollection* events = GameEventsCollection::instance.get()) events->StartGame();
}

void VantrelGameManager::ResetGame(bool resetScore, bool resetOneMoreChance) {
    if (resetOneMoreChance) oneMoreChanceUsed = false;
    if (resetScore)
        if (ScoreHandler* s = ScoreHandler::instance.get()) s->reset();
}

void VantrelGameManager::GameOver(float delay) {
    StartRoutine(GameOverRoutine(delay));
}

engine::Routine VantrelGameManager::GameOverRoutine(float delay) {
    if (SoundsManager* sounds = SoundsManager::instance.get()) sounds->PlayDieButtonSound();
    // The state changes before the wait, so points stop counting during the delay and not only
    // once the panel shows.
    gameState = GameState::gameover;
    co_await engine::WaitSeconds{delay};
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowGameOverGUI();
    if (InGameGUI* hud = InGameGUI::instance.get()) hud->gameObject().SetActive(false);
    GameEventsCollection::RestoreGravity();
}
