/*
 * Switches the parts of the screens on and off as the game's state changes, and passes button
 * presses on to the game. Awake publishes the component, OnEnable subscribes to state and score
 * events, and Start puts up the start screen. A round's start brings the game screen at once, its
 * end the game-over screen a second later. Update does not wait for events: it copies score, best
 * score and coins into the texts every frame. Other managers are looked up through their Instance
 * at each use and skipped when null.
 */
#include "games/tumblor/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "games/tumblor/CoinManager.h"
#include "games/tumblor/DailyRewardController.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/ScoreManager.h"
#include "games/tumblor/SoundManager.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

#include <string>

namespace Tumblor {

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}

// Asks for activity in the hierarchy, so a part that is on but lies under a hidden parent counts
// as not shown.
bool Shown(const engine::Ref<engine::GameObject>& o) {
    engine::GameObject* g = o.get();
    return g && g->activeInHierarchy();
}

bool DailyRewardOn() {
    DailyRewardController* daily = DailyRewardController::Instance.get();
    return daily && !daily->disable;
}

}  // namespace

void UIManager::Awake() {
    Instance = engine::Ref<UIManager>(*this);
}

void UIManager::OnEnable() {
    // The listeners capture this, so the ids are kept for OnDisable to remove them; otherwise the
    // events could call a disabled or destroyed manager.
    stateListener_ = GameManager::GameStateChanged.AddListener(
        [this](GameState n, GameState o) { OnGameStateChanged(n, o); });
    scoreListener_ = ScoreManager::ScoreUpdated.AddListener([this](int s) { OnScoreUpdated(s); });
}

void UIManager::OnDisable() {
    GameManager::GameStateChanged.RemoveListener(stateListener_);
    ScoreManager::ScoreUpdated.RemoveListener(scoreListener_);
}

void UIManager::Start() {
    ShowStartUI();
}

bool UIManager::VideoOffered() const {
    return GlobalValue::VideoAppear() == 1;
}

void UIManager::ShowStartUI() {
    Show(header, true);
    Show(title, true);
    Show(modeButtons, true);
    Show(menuButtons, true);
    Show(BackmenuButton, true);
    Show(gameOverUI, false);
    Show(shopVideoBtn, VideoOffered());
    // The start screen offers the gift only while the game count is 0. The game-over screen shows
    // it without that condition.
    Show(dailyRewardBtn, GameManager::GameCount() == 0 && DailyRewardOn());
    if (engine::Text* s = score.get()) s->gameObject().SetActive(false);
    if (engine::Text* b = bestScore.get()) b->gameObject().SetActive(true);
}

void UIManager::ShowGameUI() {
    Show(header, true);
    if (engine::Text* s = score.get()) s->gameObject().SetActive(true);
    Show(title, false);
    Show(modeButtons, false);
    Show(menuButtons, false);
    Show(BackmenuButton, false);
    Show(shopVideoBtn, false);
    Show(dailyRewardBtn, false);
    Show(gameOverUI, false);
    if (engine::Text* b = bestScore.get()) b->gameObject().SetActive(false);
}

// Leaves the mode and menu buttons usable, so a round in another mode can start from here without
// a return to the start screen. Open settings are closed.
void UIManager::ShowGameOverUI() {
    ScoreManager* scores = ScoreManager::Instance.get();
    Show(header, true);
    if (engine::Text* s = score.get()) s->gameObject().SetActive(true);
    Show(title, false);
    Show(gameOverUI, true);
    if (engine::Text* b = bestScore.get()) b->gameObject().SetActive(true);
    Show(newBestScore, scores && scores->HasNewHighScore);
    Show(modeButtons, true);
    Show(BackmenuButton, true);
    Show(menuButtons, true);
    Show(settingsUI, false);
    Show(dailyRewardBtn, DailyRewardOn());
    Show(shopVideoBtn, VideoOffered());
}

void UIManager::OnGameStateChanged(GameState newState, GameState) {
    if (newState == GameState::Playing)
        ShowGameUI();
    else if (newState == GameState::GameOver)
        Invoke([this] { ShowGameOverUI(); }, 1.0f);
}

void UIManager::StartGame(std::string_view pressed) {
    if (pressed == "Mode1Btn")
        GameManager::gameMode = 0;
    else if (pressed == "Mode2Btn")
        GameManager::gameMode = 1;
    else if (pressed == "Mode3Btn")
        GameManager::gameMode = 2;
    // Listeners run after gameMode is set and so read the new mode. An unknown button name leaves
    // the old mode in place but still raises the event.
    SetMode.Invoke();
    GameManager* manager = GameManager::Instance.get();
    if (!manager) return;
    // From Prepare the round starts in place; from GameOver it goes through a restart. In any
    // other state the press changes no more than the mode.
    if (manager->State() == GameState::Prepare) manager->StartGame();
    if (manager->State() == GameState::GameOver) manager->RestartGame(0.2f);
}

void UIManager::RestartGame() {
    if (GameManager* manager = GameManager::Instance.get()) manager->RestartGame(0.2f);
}

void UIManager::EndGame() {
    if (GameManager* manager = GameManager::Instance.get()) manager->GameOver();
}

void UIManager::OnBackMenuButton() {
    // Only a hub that exists is left for: with another UI type the game stays, sound and all.
    const int type = GlobalValue::UITpyeAppear();
    if (type != 1 && type != 2) {
        Service::ReturnToHub();  // logs that the type names no hub
        return;
    }
    // The flag is static and outlives this scene, so it is cleared before leaving, or the next
    // visit could be taken for a restart.
    GameManager::isRestart = false;
    if (SoundManager* sound = SoundManager::Instance.get()) engine::Destroy(sound->gameObject());
    Service::ReturnToHub();
}

void UIManager::Update() {
    ScoreManager* scores = ScoreManager::Instance.get();
    if (scores) {
        if (engine::Text* s = score.get()) s->setText(std::to_string(scores->Score));
        if (engine::Text* b = bestScore.get())
            b->setText("最高分 " + std::to_string(scores->HighScore));
    }
    if (CoinManager* coins = CoinManager::Instance.get())
        if (engine::Text* c = coinText.get()) c->setText(std::to_string(coins->Coins()));
    if (Shown(settingsUI)) {
        UpdateMuteButtons();
        UpdateMusicButtons();
    }
    UpdateDailyReward();
}

void UIManager::UpdateDailyReward() {
    DailyRewardController* daily = DailyRewardController::Instance.get();
    // Stops early while the button is hidden, so the countdown text and the triggers are left
    // alone during a round.
    if (!daily || daily->disable || !Shown(dailyRewardBtn)) return;
    engine::Text* text = dailyRewardBtnText.get();
    engine::Animator* animator = dailyRewardAnimator.get();
    if (daily->CanRewardNow()) {
        if (text) text->setText("免费奖励!");
        if (animator) animator->SetTrigger("activate");
    } else {
        if (text) text->setText(DailyRewardController::Countdown(daily->TimeUntilReward()));
        if (animator) animator->SetTrigger("deactivate");
    }
}

}  // namespace Tumblor
