// The lucky wheel: the day's count, its labels and costs, the spin and the reward.
#include "HomeApp.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "games/knife/CheckCollider.h"
#include "games/knife/LuckyRoll.h"
#include "shell/GlobalValue.h"
#include "shell/LocalTime.h"

#include <gtest/gtest.h>

namespace {

using engine::Prefs;

class Wheel : public ::testing::Test {
protected:
    HomeApp app;

    // Looked up afresh on each call, so no reference outlives a reload of the scene. The wheel
    // page has to be open, or Find has nothing to return.
    LuckyRoll& roll() { return *app.Find("LuckyRoll")->GetComponent<LuckyRoll>(); }
    void OpenWheel() {
        app.OpenHome();
        app.Press("OpenWheel");
        app.Frames(1);  // the page starts
    }
    std::string CoinLabel() { return app.TextOf("startCoinText").text(); }
    std::string VideoLabel() { return app.TextOf("startVideoText").text(); }
    // Spins to a stop, then takes the reward.
    void FinishDraw() {
        // A failed ASSERT in a helper leaves just the helper: the calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(app.RunUntil([&] { return app.Find("showReward")->activeSelf(); }, 10));
        app.Press("Hide");
    }
};

TEST_F(Wheel, CoinModeCostsMoreEachDrawAndStopsAfterFour) {
    GlobalValue::Coin(1000);
    OpenWheel();
    EXPECT_TRUE(app.Find("StartCoinReward")->activeSelf());
    EXPECT_FALSE(app.Find("StartVideoReward")->activeSelf());
    EXPECT_EQ(CoinLabel(), "免费抽奖");
    EXPECT_EQ(app.TextOf("lastText").text(), "4");

    // Each draw costs 50 coins more than the one before, starting from nothing: 0, 50, 100 and
    // 150, or 300 for the day. `next` is the label shown straight after the press, while the wheel
    // still turns.
    const struct {
        int cost;
        const char* next;
    } draws[] = {{0, "50金币抽奖"}, {50, "100金币抽奖"}, {100, "150金币抽奖"}, {150, "明天再来"}};
    int draw = 0;
    for (const auto& d : draws) {
        const int before = GlobalValue::Coin();
        app.Press("OnCoinBtnClick");
        // The cost is taken at the press and the prize is added when the wheel stops, so the
        // difference here is the cost alone. `before` is read anew each time because it includes
        // the last prize.
        EXPECT_EQ(GlobalValue::Coin(), before - d.cost) << "draw " << draw;
        EXPECT_EQ(CoinLabel(), d.next);
        // Draws left: 3 after the first press, 0 after the fourth.
        EXPECT_EQ(app.TextOf("lastText").text(), std::to_string(3 - draw));
        // A click while it turns does nothing.
        app.Press("OnCoinBtnClick");
        EXPECT_EQ(LuckyRoll::count, draw + 1);
        FinishDraw();
        ++draw;
    }
    // The count is also in the settings, so a restart on the same day doesn't give the draws back.
    EXPECT_EQ(Prefs::GetInt("Count", -1), 4);
    const int coins = GlobalValue::Coin();
    app.Press("OnCoinBtnClick");
    app.Frames(2);
    // The wheel is still at rest, so the fifth press started no spin.
    EXPECT_TRUE(roll().isPause);
    EXPECT_EQ(GlobalValue::Coin(), coins);
    EXPECT_EQ(LuckyRoll::count, 4);
}

TEST_F(Wheel, TooFewCoinsAsksTheHostToSaySoAndSpendsNothing) {
    // Three draws done today make the next one cost 150. The count holds just for the day in
    // LastDate, so both have to be stored, and before the page opens.
    Prefs::SetInt("Count", 3);
    Prefs::SetString("LastDate",
                     FormatLocalDateTime(std::chrono::floor<std::chrono::days>(LocalNow())));
    // One coin less than the price.
    GlobalValue::Coin(149);
    OpenWheel();
    EXPECT_EQ(CoinLabel(), "150金币抽奖");
    app.TakeCalls();
    app.Press("OnCoinBtnClick");
    const auto calls = app.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (engine::HostCall{"showToast", {std::string("金币不足")}}));
    EXPECT_EQ(GlobalValue::Coin(), 149);
    EXPECT_EQ(LuckyRoll::count, 3);
    EXPECT_TRUE(roll().isPause);
}

TEST_F(Wheel, TheNextDayTheCountStartsAgainAndTheFirstDrawIsFree) {
    // Floored to midnight, because the stored date has no time of day and is compared as text
    // further down.
    const auto today = std::chrono::floor<std::chrono::days>(LocalNow());
    Prefs::SetInt("Count", 4);
    Prefs::SetString("LastDate", FormatLocalDateTime(today - std::chrono::days{1}));
    // No coins at all, which shows that the first draw of the day really asks for none.
    GlobalValue::Coin(0);
    OpenWheel();
    EXPECT_EQ(LuckyRoll::count, 0);
    EXPECT_EQ(CoinLabel(), "免费抽奖");
    app.Press("OnCoinBtnClick");
    EXPECT_FALSE(roll().isPause);
    EXPECT_EQ(Prefs::GetString("LastDate"), FormatLocalDateTime(today));
    // The new day sets the count to 0 and this press makes it 1. Both the count and the date are
    // stored at the press, before the wheel stops.
    EXPECT_EQ(Prefs::GetInt("Count", -1), 1);
}

TEST_F(Wheel, VideoModeGivesFourFreeDraws) {
    GlobalValue::VideoAppear(1);
    GlobalValue::Coin(0);
    OpenWheel();
    EXPECT_TRUE(app.Find("StartVideoReward")->activeSelf());
    EXPECT_FALSE(app.Find("StartCoinReward")->activeSelf());
    EXPECT_EQ(VideoLabel(), "免费抽奖");
    for (const char* next : {"看视频抽奖", "看视频抽奖", "看视频抽奖", "明天再来"}) {
        const int before = GlobalValue::Coin();
        app.TakeCalls();
        app.Press("OnVideoBtnClick");
        // Neither coins nor a host call go with a draw in this mode; what changes is the count and
        // the label.
        EXPECT_EQ(GlobalValue::Coin(), before);
        EXPECT_TRUE(app.TakeCalls().empty());
        EXPECT_EQ(VideoLabel(), next);
        FinishDraw();
    }
    app.Press("OnVideoBtnClick");
    EXPECT_EQ(LuckyRoll::count, 4);
    EXPECT_TRUE(roll().isPause);
}

TEST_F(Wheel, ASpeedOf1500StopsAfter300Frames) {
    OpenWheel();
    roll().ChouJiang();
    // Set after ChouJiang, which starts the spin, and before the first frame, so the whole run
    // goes from this speed.
    roll().mInitSpeed = 1500;
    int frames = 0;
    // The limit of 1000 keeps a wheel that never stops from hanging the test; the count below then
    // fails instead.
    while (!roll().isPause && frames < 1000) {
        app.Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 300);
}

TEST_F(Wheel, TheSegmentUnderThePointerIsPaid) {
    OpenWheel();
    const int amounts[] = {50, 100, 200, 300, 400, 500};
    for (int i = 0; i < 6; ++i) {
        // Put back to 1000 in each round so that the prizes don't add up.
        GlobalValue::Coin(1000);
        // Segment i sits 60 i degrees clockwise of the top; turning the wheel that far the
        // other way brings it under the pointer.
        roll().mRoolPanel->setLocalEulerAngles({0, 0, 60.0f * static_cast<float>(i) + 10});
        // Started and paused together is the state of a wheel that has just come to rest, so the
        // next frame pays without a spin. For i = 2 the panel stands at 130 degrees, Reward3 is
        // under the pointer and the balance becomes 1200.
        roll().isStart = true;
        roll().isPause = true;
        app.Frames(1);
        const std::string segment = "Reward" + std::to_string(i + 1);
        EXPECT_EQ(app.Find("Pointer")->GetComponent<CheckCollider>()->name, segment);
        EXPECT_EQ(GlobalValue::Coin(), 1000 + amounts[i]) << segment;
        EXPECT_EQ(app.TextOf("cointText").text(), std::to_string(amounts[i]));
        // Cleared with the payment, so the frames that follow don't pay again.
        EXPECT_FALSE(roll().isStart);
        app.Press("Hide");
        EXPECT_EQ(app.TextOf("CoinText").text(), std::to_string(1000 + amounts[i]));
    }
}

}  // namespace
