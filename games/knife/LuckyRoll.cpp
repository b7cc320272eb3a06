/*
 * Runs the wheel's daily draws. Awake loads the day's count from the preferences, Start shows
 * either the video or the coin button, and a tap on that button ends in ChouJiang, which sets the
 * speed, counts the draw and saves it. Update then turns the wheel until the speed is used up and
 * sets isPause, which lets the next tap through. The static count drives the price, the labels and
 * the number of draws left.
 */
#include "games/knife/LuckyRoll.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

#include <array>

using engine::Prefs;

namespace {

constexpr std::string_view kCount = "Count";
constexpr std::string_view kLastDate = "LastDate";
constexpr int kDrawsADay = 4;

// A draw's price, by the draws already used today.
constexpr std::array<int, kDrawsADay> kCoinCosts{0, 50, 100, 150};
// The buttons' labels, by the draws already used today.
constexpr std::array<const char*, kDrawsADay + 1> kVideoLabels{
    "免费抽奖", "看视频抽奖", "看视频抽奖", "看视频抽奖", "明天再来"};
// Both label tables have one entry more than there are draws: index 4 is shown once the day's
// draws are used up.
constexpr std::array<const char*, kDrawsADay + 1> kCoinLabels{
    "免费抽奖", "50金币抽奖", "100金币抽奖", "150金币抽奖", "明天再来"};

LocalDateTime Midnight(LocalDateTime t) {
    return std::chrono::floor<std::chrono::days>(t);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

}  // namespace

void LuckyRoll::Awake() {
    now = LocalNow();
    if (Prefs::HasKey(kLastDate)) {
        const std::string stored = Prefs::GetString(kLastDate, "");
        if (auto day = ParseLocalDateTime(stored)) {
            // Compares whole days, so a draw at 23:59 yesterday is cleared at 00:01 today. A
            // stored day equal to or later than today, as after the clock was set back, keeps the
            // count.
            if (Midnight(now) > Midnight(*day)) Prefs::SetInt(kCount, 0);
        } else {
            engine::log::Warn("stored LastDate \"{}\" is not a date; today's count is kept",
                              stored);
        }
    }
    if (Prefs::HasKey(kCount)) {
        count = Prefs::GetInt(kCount, 0);
    } else {
        Prefs::SetInt(kCount, 0);
        count = 0;
    }
    ShowDrawsLeft();
}

void LuckyRoll::Start() {
    const bool video = GlobalValue::VideoAppear() == 1;
    if (StartVideoReward) StartVideoReward->SetActive(video);
    if (StartCoinReward) StartCoinReward->SetActive(!video);
    if (video)
        UpdateVideoUI(count);
    else
        UpdateCoinUI(count);
}

void LuckyRoll::Update() {
    if (isPause) return;
    if (mRoolPanel) mRoolPanel->Rotate({0, 0, -mInitSpeed * engine::Time::fixedDeltaTime()});
    // The speed falls by a fixed step per update: from 1500 with a step of 5 the wheel stops after
    // 300 updates, from 2100 after 420.
    mInitSpeed -= mDelta;
    if (mInitSpeed <= 0) isPause = true;
}

void LuckyRoll::OnCoinBtnClick() {
    if (count < 0) engine::log::Warn("lucky wheel: the day's count {} is below 0", count);
    if (!isPause || count < 0 || count >= kDrawsADay) return;
    const auto at = static_cast<size_t>(count);
    // The price is looked up by the draws used before this one and the label by the draws used
    // after it. With count 1 the draw costs 50 and the button then offers the 100-coin draw.
    CoinChoujiang(kCoinLabels[at + 1], kCoinCosts[at]);
}

void LuckyRoll::OnVideoBtnClick() {
    if (!isPause || count < 0 || count >= kDrawsADay) return;
    ChouJiang();
    // Runs after ChouJiang has raised count, so the label is already that of the next draw.
    UpdateVideoUI(count);
}

void LuckyRoll::CoinChoujiang(const std::string& label, int cost) {
    if (GlobalValue::Coin() < cost) {
        if (Service* service = Service::OnMainCamera().get())
            service->CallShowToast("金币不足");
        else
            engine::log::Warn("lucky wheel: no bridge on \"Main Camera\" to say coins are short");
        // Leaves before anything changes: no coins are taken, no draw is counted and the wheel
        // stays still.
        return;
    }
    GlobalValue::Coin(GlobalValue::Coin() - cost);
    SetText(coinText, std::to_string(GlobalValue::Coin()));
    ChouJiang();
    SetText(startCoinText, label);
}

void LuckyRoll::ChouJiang() {
    mInitSpeed = static_cast<float>(engine::Engine::Current().random().Range(1500, 2100));
    isStart = true;
    isPause = false;
    // Counted and saved as the spin begins, so leaving the panel before the wheel stops still uses
    // up the draw.
    count += 1;
    ShowDrawsLeft();
    Prefs::SetInt(kCount, count);
    // Uses the day read in Awake: a panel left open past midnight goes on counting against the day
    // it was opened.
    Prefs::SetString(kLastDate, FormatLocalDateTime(Midnight(now)));
}

void LuckyRoll::UpdateVideoUI(int n) {
    if (n >= 0 && n <= kDrawsADay) SetText(startVideoText, kVideoLabels[static_cast<size_t>(n)]);
}

void LuckyRoll::UpdateCoinUI(int n) {
    if (n >= 0 && n <= kDrawsADay) SetText(startCoinText, kCoinLabels[static_cast<size_t>(n)]);
}

void LuckyRoll::ShowDrawsLeft() {
    SetText(lastText, std::to_string(kDrawsADay - count));
}
