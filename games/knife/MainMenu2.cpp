/*
 * Handles the home menu's buttons and keeps the gift's countdown current. Start refreshes the gift
 * once and then every second through updateGiftStatus, which either enables the button or shows
 * the time left. A claim in OnGiftClick adds apples, moves the next gift time forward and
 * refreshes the same way, so the button locks at once. The shop, settings, toast and apple display
 * are reached through their static references, and each is skipped when its reference is empty.
 */
#include "games/knife/MainMenu2.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/runtime/WallClock.h"
#include "engine/tween/Builders.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"
#include "games/knife/AudioController.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GeneralFunction.h"
#include "games/knife/KnifeShop.h"
#include "games/knife/SettingUI.h"
#include "games/knife/Toast.h"
#include "shell/GlobalValue.h"
#include "shell/SaturatingAdd.h"
#include "shell/Service.h"

#include <cstdio>
#include <string>

using namespace std::chrono;

namespace {

constexpr float kGiftToastSeconds = 1.5f;
constexpr float kLabelFadeSeconds = 0.4f;
constexpr float kGiftEffectSeconds = 2;

// Hours, minutes and seconds of the span, two digits each: the hours field is the hours part
// of the span (whole days are not shown).
std::string Clock(system_clock::duration span) {
    // Fractions of a second are cut off. 3725 seconds give "01:02:05", and 25 hours give
    // "01:00:00" because of the % 24.
    const auto total = duration_cast<seconds>(span).count();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                  static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return text;
}

}  // namespace

void MainMenu2::Awake() {
    KnifeSceneController::Awake();
    intance = engine::Ref<MainMenu2>(*this);
}

void MainMenu2::Start() {
    if (starBtn) starBtn->SetActive(GlobalValue::CommentAppear() == 1);
    // The direct call fills in the label at once, as the repeating one first runs a second later.
    updateGiftStatus();
    InvokeRepeating([this] { updateGiftStatus(); }, 1, 1);
}

void MainMenu2::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back();
}

void MainMenu2::Back() {
    Service::ReturnToHub();
}

void MainMenu2::OnPlayClick() {
    AudioController::ButtonSound();
    engine::LoadScene("1.Game");
}

void MainMenu2::OpenShopUI() {
    AudioController::ButtonSound();
    if (KnifeShop* shop = KnifeShop::intance.get()) shop->showShop();
}

void MainMenu2::OpenSettingUI() {
    AudioController::ButtonSound();
    if (SettingUI* settings = SettingUI::intance.get()) settings->showUI();
}

void MainMenu2::updateGiftStatus() {
    // One reading decides both the state and the label: a second one could fall past the
    // moment and show "00:00:00" on a gift that is not yet available.
    const auto remaining = Game2Manager::RemendingTimeSpanForGift();
    if (remaining <= std::chrono::system_clock::duration::zero()) {
        if (giftButton) giftButton->interactable = true;
        if (giftLable) giftLable->setText("可领取!");
        if (engine::FadeGroup* group = giftLableCanvasGroup.get()) {
            // While the gift waits, each refresh starts a new pulse: 0.4 s out and 0.4 s back in,
            // done before the next refresh a second later. The callback holds a Ref and looks the
            // group up again, because the group may be gone by the time the first fade ends.
            engine::DOFade(*group, 0, kLabelFadeSeconds).OnComplete([ref = giftLableCanvasGroup] {
                if (engine::FadeGroup* g = ref.get()) engine::DOFade(*g, 1, kLabelFadeSeconds);
            });
        }
        return;
    }
    // Locks the button for the whole wait; OnGiftClick itself does not check the time.
    if (giftButton) giftButton->interactable = false;
    if (giftLable) giftLable->setText(Clock(remaining));
}

void MainMenu2::OnGiftClick() {
    AudioController::ButtonSound();
    const int apples = engine::Engine::Current().random().Range(minGiftApple, maxGiftApple);
    if (Toast* toast = Toast::instance.get()) {
        std::string message = "你获得了 ";
        message += std::to_string(apples);
        message += " 苹果";
        toast->ShowMessage(message, kGiftToastSeconds);
    }
    GlobalValue::Apple(SaturatingAdd(GlobalValue::Apple(), apples));
    // Must come before updateGiftStatus below, which would otherwise still find the gift available
    // and leave the button enabled. With the default of 120 minutes the countdown starts at about
    // two hours.
    Game2Manager::NextGiftTime(engine::WallClock::Now() + minutes{timeForNextGift});
    if (GeneralFunction* general = GeneralFunction::intance.get()) general->UpdateApple();
    updateGiftStatus();
    if (giftBlackScreen) giftBlackScreen->SetActive(true);
    if (giftParticle) engine::Instantiate(giftParticle, &transform());
    AudioController::Single(giftSfx);
    // The dark backdrop stays up for the 2 seconds of the effect, then hides itself.
    Invoke(
        [this] {
            if (giftBlackScreen) giftBlackScreen->SetActive(false);
        },
        kGiftEffectSeconds);
}
