// The end of a knife round: the continue offer with its countdown (a video or coins), the
// game-over panel that pays the score out in coins, and the round's buttons.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/runtime/ShareScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/knife/AudioController.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/KnifeCounter.h"
#include "games/knife/KnifeShop.h"
#include "games/knife/SettingUI.h"
#include "shell/GlobalValue.h"
#include "shell/SaturatingAdd.h"
#include "shell/Service.h"

namespace {

void StopTimerSound() {
    if (AudioController* audio = AudioController::instance.get()) audio->StopTimerSound();
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->setText(std::move(text));
}

}  // namespace

void GamePlayManager::GameOver() {
    Game2Manager::isGameOver = true;
    if (usedAdContinue) {
        showGameOverPopup();
        return;
    }
    if (offerOpen_ || gameOverShown_) return;
    currentShowingAdsPopup = StartRoutine(ShowingAdsPopup());
}

engine::Routine GamePlayManager::ShowingAdsPopup() {
    offerOpen_ = true;
    if (adsShowView) adsShowView->SetActive(true);
    SetText(adSocreLbl, std::to_string(Game2Manager::score()));
    SetText(coinText, std::to_string(GlobalValue::Coin()));
    if (continueBtn)
        if (auto* look = continueBtn->GetComponent<engine::Image>())
            look->sprite = continueSprite[GlobalValue::VideoAppear() == 1 ? 0 : 1];
    if (AudioController* audio = AudioController::instance.get()) audio->PlayTimerSound();
    // The fill loses 0.01 every 0.034 s of game time. The steps are counted against the clock
    // rather than waited for one by one: a wait resumes on a frame boundary, which at 60 frames
    // a second would stretch every 0.034 s step to three frames (5 s instead of 3.4 s). While the
    // host has a screen of its own up (the rewarded video), the clock holds, as the phone pauses
    // the app behind the host's video: otherwise a 3 s video would outlast the offer.
    float fill = 1;
    if (adTimerImage) adTimerImage->setFillAmount(fill);
    double elapsed = 0;
    int steps = 0;
    while (fill > 0) {
        co_await engine::NextFrame{};
        if (!engine::InputState::Current().pointersCapturedByHost())
            elapsed += engine::Time::deltaTime();
        const int due = static_cast<int>(elapsed / kTimerStep);
        for (; steps < due && fill > 0; ++steps) fill -= 0.01f;
        if (adTimerImage) adTimerImage->setFillAmount(fill);
    }
    // The countdown ends here itself; CancleAdsShow must not stop the routine it runs in.
    currentShowingAdsPopup = {};
    CancleAdsShow();
    StopTimerSound();
}

void GamePlayManager::OnShowAds() {
    if (!offerOpen_) return;
    if (GlobalValue::VideoAppear() == 1) {
        if (Service* bridge = service.get())
            bridge->CallVideo(16);
        else
            engine::log::Warn("knife round: no bridge to ask for the continue video");
        return;
    }
    if (GlobalValue::Coin() < kContinueCoins) {
        if (Service* bridge = service.get()) bridge->CallShowToast("金币不足");
        return;
    }
    GlobalValue::Coin(GlobalValue::Coin() - kContinueCoins);
    ContinuePlay();
}

void GamePlayManager::ContinuePlay() {
    // A grant that comes after the offer closed (the round already paid out on the game-over
    // panel) must not bring the round back under the panel.
    if (!offerOpen_) {
        engine::log::Warn("knife round: a continue arrived with no continue offer open; ignored");
        return;
    }
    StopTimerSound();
    AudioController::ButtonSound();
    if (currentShowingAdsPopup) StopRoutine(currentShowingAdsPopup);
    currentShowingAdsPopup = {};
    usedAdContinue = true;
    doneWatchingAd = true;
    AdShowSucessfully();
}

void GamePlayManager::AdShowSucessfully() {
    offerOpen_ = false;
    if (adsShowView) adsShowView->SetActive(false);
    totalSpawnKnife -= 1;
    Game2Manager::isGameOver = false;
    if (KnifeCounter* counter = KnifeCounter::intance.get())
        counter->setHitedKnife(totalSpawnKnife);
    if (KnifeSpawnPoint && KnifeSpawnPoint->childCount() == 0) StartKnifeGenerator();
}

void GamePlayManager::CancleAdsShow() {
    if (!offerOpen_) return;
    StopTimerSound();
    AudioController::ButtonSound();
    if (currentShowingAdsPopup) StopRoutine(currentShowingAdsPopup);
    currentShowingAdsPopup = {};
    offerOpen_ = false;
    if (adsShowView) adsShowView->SetActive(false);
    showGameOverPopup();
}

void GamePlayManager::showGameOverPopup() {
    // Once a round: the score is paid out only once.
    if (gameOverShown_) return;
    gameOverShown_ = true;
    if (gameOverView) gameOverView->SetActive(true);
    const int score = Game2Manager::score();
    const int best = Game2Manager::HighScore();
    SetText(gameoverHighScore, "历史最高分：" + std::to_string(best));
    const bool newBest = score >= best;
    if (newBest) Game2Manager::HighScore(score);
    if (newBestScore) newBestScore->SetActive(newBest);
    if (videoBtn) videoBtn->gameObject().SetActive(GlobalValue::VideoAppear() == 1);
    if (starBtn) starBtn->gameObject().SetActive(GlobalValue::CommentAppear() == 1);
    SetText(gameOverSocreLbl, std::to_string(score));
    SetText(gameOverStageLbl, "关卡 " + std::to_string(Game2Manager::Stage()));
    std::string reward = "获得奖励：";
    reward += std::to_string(score);
    reward += "金币";
    SetText(gameOverCoinReward, std::move(reward));
    GlobalValue::Coin(SaturatingAdd(GlobalValue::Coin(), score));
    AudioController::Single(gameOverSfx, 1);
    if (!Service::noHost) {
        if (Service* bridge = service.get()) bridge->CallShowAds();
    }
}

void GamePlayManager::RestartGame() {
    AudioController::ButtonSound();
    engine::LoadScene("1.Game");
}

void GamePlayManager::BackToHome() {
    AudioController::ButtonSound();
    engine::LoadScene("1.Home");
}

void GamePlayManager::OpenShop() {
    AudioController::ButtonSound();
    if (KnifeShop* shop = KnifeShop::intance.get())
        shop->showShop();
    else
        engine::log::Warn("knife round: no knife shop to open");
}

void GamePlayManager::SettingClick() {
    AudioController::ButtonSound();
    if (SettingUI* settings = SettingUI::intance.get())
        settings->showUI();
    else
        engine::log::Warn("knife round: no settings panel to open");
}

void GamePlayManager::ShareClick() {
    AudioController::ButtonSound();
    engine::ShareScreen("screenshot", "", "");
}
