// UIManager: the dash game's screens and panels — the start screen with its mode buttons, the
// game screen, the game-over screen, settings, store, character selection and daily reward —
// and the handlers their buttons call.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "games/tumblor/GameState.h"

#include <string_view>

namespace engine {
class Animator;
class Camera;
class GameObject;
class Text;
}  // namespace engine

namespace Tumblor {

class RewardUIController;

class UIManager : public engine::Component {
public:
    static inline engine::Ref<UIManager> Instance;
    static inline engine::Event<> SetMode;

    // The screens' parts, set in the scene.
    engine::Ref<engine::GameObject> mainCanvas, header, title, modeButtons, menuButtons,
        BackmenuButton, gameOverUI, newBestScore, shopVideoBtn;
    engine::Ref<engine::GameObject> characterSelectionUI, characterScroller, dailyRewardBtn,
        rewardUI, settingsUI, soundOnBtn, soundOffBtn, musicOnBtn, musicOffBtn, ShopVideoBtn2,
        storeUI, storeVideoBtn;
    engine::Ref<engine::Text> score, coinText, dailyRewardBtnText, bestScore;
    engine::Ref<engine::Animator> scoreAnimator, dailyRewardAnimator;
    engine::Ref<RewardUIController> rewardController;
    // The camera of the run, off while the carousel's camera covers the whole screen: the world
    // under it would be drawn for nothing.
    engine::Ref<engine::Camera> worldCamera;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    // Before the game manager's first frame: after a restart the manager's start turns the
    // state to Playing, and the game screen it shows must not be covered by the start screen.
    int ExecutionOrder() const override { return -10; }

    // Flow.
    void StartGame(std::string_view pressed);
    void RestartGame();
    void EndGame();
    void OnBackMenuButton();

    // Panels.
    void ShowSettingsUI();
    void HideSettingsUI();
    void ToggleSound();
    void ToggleMusic();
    void ShowStoreUI();
    void HideStoreUI();
    void ShowCharacterSelectionScene();
    void CloseCharacterSelectionScene();
    void GrabDailyReward();
    void ShowRewardUI(int reward);
    void HideRewardUI();
    void OnScoreUpdated(int newScore);
    void ButtonClickSound();
    void WatchVideoForCoins();

    // The daily reward rounded down to a multiple of 5.
    static int RoundReward(int reward) { return reward / 5 * 5; }

private:
    void OnGameStateChanged(GameState newState, GameState oldState);
    void ShowStartUI();
    void ShowGameUI();
    void ShowGameOverUI();
    void UpdateMuteButtons();
    void UpdateMusicButtons();
    void UpdateDailyReward();
    bool VideoOffered() const;

    uint64_t stateListener_ = 0;
    uint64_t scoreListener_ = 0;
};

}  // namespace Tumblor
