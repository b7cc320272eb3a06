// GamePlayManager: the knife round on "1.Game". It places the level's disc, hands out knives one
// at a time and throws them on taps, moves on through the levels and boss levels, offers one
// continue per round (a video or 200 coins) and ends with the game-over panel, which turns the
// score into coins. Its object must be named "GamePlayManager": the bridge grants video order
// 16 by sending it "ContinuePlay".
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "games/knife/DiscData.h"
#include "games/knife/KnifeSceneController.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class Circle;
class Knife;
class Service;

class GamePlayManager : public KnifeSceneController {
public:
    static inline engine::Ref<GamePlayManager> instance;

    engine::Ref<Service> service;
    std::vector<engine::Template> circleTemplates;  // normal discs, by level
    std::vector<Bosses> BossTemplates;
    engine::Ref<engine::Transform> circleSpawnPoint;
    float circleWidthByScreen = 0.5f;
    engine::Template knifeTemplate;  // the default knife, also pre-placed in discs
    engine::Ref<engine::Transform> KnifeSpawnPoint;
    float knifeHeightByScreen = 0.1f;
    engine::Template AppleTemplate;
    engine::Ref<engine::Text> lblScore, lblStage;
    std::vector<engine::Ref<engine::Image>> stageIcons;
    engine::Color stageIconActiveColor = engine::Color::white;
    engine::Color stageIconNormalColor = engine::Color::gray;
    engine::Ref<engine::GameObject> bossFightStart, bossFightEnd;
    std::vector<engine::AudioClipRef> bossFightStartSounds, bossFightEndSounds;
    engine::Ref<engine::GameObject> adsShowView;
    engine::Ref<engine::Image> adTimerImage;
    engine::Ref<engine::Text> adSocreLbl, coinText;
    engine::Ref<engine::Button> continueBtn;
    std::array<std::string, 2> continueSprite;  // video look, coin look
    engine::Ref<engine::GameObject> gameOverView;
    engine::Ref<engine::Text> gameOverSocreLbl, gameOverStageLbl, gameoverHighScore,
        gameOverCoinReward;
    engine::Ref<engine::GameObject> newBestScore;
    engine::AudioClipRef gameOverSfx;
    engine::Ref<engine::Button> starBtn, videoBtn;
    int cLevel = 1;
    bool isDebug = false;
    std::string currentBossName;
    engine::Ref<Circle> currentCircle;
    engine::Ref<Knife> currentKnife;
    bool usedAdContinue = false;
    int totalSpawnKnife = 0;
    bool doneWatchingAd = false;
    engine::RoutineHandle currentShowingAdsPopup;

    void Awake() override;
    void Start() override;
    void Update() override;
    bool ReceiveMessage(std::string_view method, std::string_view argument) override;

    void startGame();
    void setupGame();
    void NextLevel();
    void GameOver();
    // The continue button: a video (order 16) when videos are on, else 200 coins.
    void OnShowAds();
    void ContinuePlay();
    // The offer's timeout and its close button.
    void CancleAdsShow();
    void AdShowSucessfully();
    void showGameOverPopup();
    void UpdateLable();

    // Buttons.
    void RestartGame();
    void BackToHome();
    void OpenShop();
    void SettingClick();
    void ShareClick();

    // The coin price of a continue without video.
    static constexpr int kContinueCoins = 200;
    // Seconds between two steps of the continue countdown (0.01 of the fill each).
    static constexpr double kTimerStep = 0.034;
    // The physics step while the round is up: one a frame at the 60 frames a second it asks for.
    static constexpr float kFixedStep = 1.0f / 60;

private:
    void spawnCircle();
    void StartKnifeGenerator();
    engine::Routine KnifeGenerator();
    engine::Routine BossPanel(engine::Ref<engine::GameObject> panel,
                              std::vector<engine::AudioClipRef> sounds);
    engine::Routine ShowingAdsPopup();
    bool PointerWentDown() const;
    bool offerOpen_ = false;      // the continue offer is up
    bool gameOverShown_ = false;  // the game-over panel has paid out this round
};
