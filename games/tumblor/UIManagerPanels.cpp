// The panels half of UIManager: settings, store, character selection, daily reward.
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "games/tumblor/CoinManager.h"
#include "games/tumblor/DailyRewardController.h"
#include "games/tumblor/RewardUIController.h"
#include "games/tumblor/SoundManager.h"
#include "games/tumblor/UIManager.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace Tumblor {

namespace {

// Sets the active flag only when the reference still yields an object, so the methods below can
// pass their panel and button fields without checking them first.
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace

// Both button pairs are worked out again on every opening, so the panel shows the SoundManager's
// present state even if the sound was switched while it was closed.
void UIManager::ShowSettingsUI() {
    Show(settingsUI, true);
    UpdateMuteButtons();
    UpdateMusicButtons();
}

void UIManager::HideSettingsUI() {
    Show(settingsUI, false);
}

void UIManager::ToggleSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->ToggleSound();
    UpdateMuteButtons();
}

void UIManager::ToggleMusic() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->ToggleMusic();
    UpdateMusicButtons();
}

// One button of the pair is shown and the other hidden, both from the same flag. Without a
// SoundManager the flag is false, so the "on" button shows.
void UIManager::UpdateMuteButtons() {
    SoundManager* sound = SoundManager::Instance.get();
    const bool off = sound && sound->IsSoundOff();
    Show(soundOffBtn, off);
    Show(soundOnBtn, !off);
}

void UIManager::UpdateMusicButtons() {
    SoundManager* sound = SoundManager::Instance.get();
    const bool off = sound && sound->IsMusicOff();
    Show(musicOffBtn, off);
    Show(musicOnBtn, !off);
}

void UIManager::ShowStoreUI() {
    Show(storeUI, true);
    // Read from the stored switch at each opening, so an answer from the host that arrives later
    // counts the next time the store is shown.
    Show(storeVideoBtn, GlobalValue::VideoAppear() == 1);
}

void UIManager::HideStoreUI() {
    Show(storeUI, false);
}

// Swaps the main canvas for the selection screen and turns the world camera off. Whatever is
// switched here must be switched back in CloseCharacterSelectionScene; the store panel is the
// exception and stays hidden after the return.
void UIManager::ShowCharacterSelectionScene() {
    Show(storeUI, false);
    Show(mainCanvas, false);
    Show(characterSelectionUI, true);
    Show(characterScroller, true);
    Show(ShopVideoBtn2, GlobalValue::VideoAppear() == 1);
    if (engine::Camera* camera = worldCamera.get()) camera->setEnabled(false);
}

void UIManager::CloseCharacterSelectionScene() {
    Show(mainCanvas, true);
    Show(characterSelectionUI, false);
    Show(characterScroller, false);
    if (engine::Camera* camera = worldCamera.get()) camera->setEnabled(true);
}

// Does nothing when there is no controller or the reward is not yet due, so a repeated press pays
// nothing until the next time comes round.
void UIManager::GrabDailyReward() {
    DailyRewardController* daily = DailyRewardController::Instance.get();
    if (!daily || !daily->CanRewardNow()) return;
    // The rounded amount is kept in one variable because the same number must be paid and shown.
    const int reward = RoundReward(daily->GetRandomReward());
    // Paid here, with the next time moved on, so the panel's animation has nothing to lose.
    if (CoinManager* coins = CoinManager::Instance.get()) coins->AddCoins(reward);
    daily->ResetNextRewardTime();
    ShowRewardUI(reward);
}

void UIManager::ShowRewardUI(int reward) {
    Show(rewardUI, true);
    if (RewardUIController* r = rewardController.get()) r->Reward(reward);
}

// Closing is left to the controller; this method does not deactivate rewardUI itself.
void UIManager::HideRewardUI() {
    if (RewardUIController* r = rewardController.get()) r->Close();
}

// Only the animation is started here; the new score that comes with the call is not used.
void UIManager::OnScoreUpdated(int) {
    if (engine::Animator* a = scoreAnimator.get()) a->Play("NewScore");
}

void UIManager::ButtonClickSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(sound->button);
}

// Only asks for the video. GameHooks.h lists order 9 as the dash game's 50 coins, so the number
// here must stay in step with that order.
void UIManager::WatchVideoForCoins() {
    if (Service* bridge = Service::OnMainCamera().get()) bridge->CallVideo(9);
}

}  // namespace Tumblor
