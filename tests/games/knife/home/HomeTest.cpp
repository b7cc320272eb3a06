// The knife home: the gift timer, the sound switch, the persistent objects and the way back.
#include "HomeApp.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "games/knife/AudioController.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GameMaster.h"
#include "games/knife/GeneralFunction.h"
#include "games/knife/HomeArt.h"
#include "games/knife/KnifeCatalog.h"
#include "games/knife/KnifeSceneController.h"
#include "games/knife/Toast.h"
#include "shell/GlobalValue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace std::chrono;
using engine::Prefs;

// File time of a moment: 100 ns ticks since 1601-01-01 UTC.
int64_t FileTime(system_clock::time_point t) {
    // The system clock counts from 1970, and 11,644,473,600 is the number of seconds between 1601
    // and then. At the Unix epoch itself the cast gives 0 and the result is
    // 116,444,736,000,000,000 ticks.
    return duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(t.time_since_epoch())
               .count() +
           11'644'473'600LL * 10'000'000LL;
}

// GoogleTest builds a new fixture for each test, so each one gets its own app with settings in
// memory. What a test stores before OpenHome is what the home finds when it opens.
class KnifeHome : public ::testing::Test {
protected:
    HomeApp app;
    std::string GiftLabel() { return app.TextOf("giftLable").text(); }
};

TEST_F(KnifeHome, AFirstStartOffersTheGiftAtOnce) {
    app.OpenHome();
    // Opening the home must not write the key: a missing time is itself what makes the gift due.
    EXPECT_FALSE(Prefs::HasKey("LastBonusTime"));
    EXPECT_EQ(GiftLabel(), "可领取!");
    EXPECT_TRUE(app.ButtonOf("OnGiftClick").interactable);
}

TEST_F(KnifeHome, AGiftPaysApplesAndStartsATwoHourCountdownStoredAsFileTime) {
    app.OpenHome();
    // Drops the clips played while the home opened, so the search for the gift sound covers just
    // the press.
    app.TakeSounds();
    app.Press("OnGiftClick");
    const int apples = GlobalValue::Apple();
    // The payout varies from 40 to 69. The toast names the same number as the balance, which shows
    // that the player started from no apples.
    EXPECT_GE(apples, 40);
    EXPECT_LE(apples, 69);
    EXPECT_EQ(app.AppleLabel(), std::to_string(apples));
    EXPECT_EQ(Toast::instance->current(), "你获得了 " + std::to_string(apples) + " 苹果");
    // The label cuts off fractions of a second, so a few milliseconds between storing the time and
    // drawing the label already turn 02:00:00 into 01:59:59.
    EXPECT_TRUE(GiftLabel() == "02:00:00" || GiftLabel() == "01:59:59") << GiftLabel();
    EXPECT_FALSE(app.ButtonOf("OnGiftClick").interactable);
    EXPECT_TRUE(app.Find("giftBlackScreen")->activeSelf());
    const auto sounds = app.TakeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), home_sound::kGift), sounds.end());

    const int64_t stored = std::stoll(Prefs::GetString("LastBonusTime"));
    const int64_t expected = FileTime(system_clock::now() + hours{2});
    // The tolerance is in ticks: 5e7 times 100 ns is 5 s. Doubles of this size lie 16 ticks apart,
    // so the casts lose nothing that matters here.
    EXPECT_NEAR(static_cast<double>(stored), static_cast<double>(expected), 5e7);  // 5 s

    app.Seconds(2.1f);
    EXPECT_FALSE(app.Find("giftBlackScreen")->activeSelf());
}

TEST_F(KnifeHome, TheLabelFollowsTheStoredTimeOnceASecond) {
    app.OpenHome();
    // The hours field is the hours part of the span: a day and a half hour reads 00:30:..
    for (auto [ahead, pattern] : std::initializer_list<std::pair<seconds, const char*>>{
             {hours{1} + minutes{30} + seconds{5}, "01:30:0[45]"},
             {hours{24} + minutes{30}, "00:(30:00|29:59)"},
             {seconds{-1}, "可领取!"}}) {
        // The time changes under an open home, which has to pick it up without being reloaded. The
        // 1.05 s that follow are just over one refresh period. In the first case 01:30:05 may have
        // dropped to 01:30:04 by then, hence the two endings in the pattern.
        Prefs::SetString("LastBonusTime", std::to_string(FileTime(system_clock::now() + ahead)));
        app.Seconds(1.05f);
        EXPECT_THAT(GiftLabel(), ::testing::MatchesRegex(pattern));
    }
    // The last case left a time in the past, so the button must have come back to life along with
    // the label.
    EXPECT_TRUE(app.ButtonOf("OnGiftClick").interactable);
}

TEST_F(KnifeHome, AnUnreadableGiftTimeIsLoggedAndTheGiftIsDue) {
    Prefs::SetString("LastBonusTime", "tomorrow");
    // The capture has to exist before the home opens, since that is when the stored text is read
    // and the message logged.
    engine::log::Capture log;
    app.OpenHome();
    EXPECT_EQ(GiftLabel(), "可领取!");
    EXPECT_TRUE(log.Contains("LastBonusTime"));
}

TEST_F(KnifeHome, ToastsQueueAndShowOneAtATimeOnABackgroundFittedToTheText) {
    app.OpenHome();
    Toast& toast = *Toast::instance;
    toast.ShowMessage("一", 1.5f);
    toast.ShowMessage("第二条消息", 0.5f);
    app.Frames(2);
    EXPECT_EQ(toast.current(), "一");
    EXPECT_TRUE(toast.panel->activeSelf());
    // Kept as a plain number because the same background is resized for the second message, and
    // the two widths are compared further down.
    const float width = engine::RectTransform::Of(toast.background->gameObject()).sizeDelta().x;
    // The background is the text's preferred width plus 30 units in total.
    EXPECT_FLOAT_EQ(width, toast.text->preferredWidth() + 30);
    // Its 1.5 s, then a second for the strip to go, then the next.
    app.Seconds(2.3f);
    // About 2.3 s have passed, short of the 1.5 + 1 = 2.5 s the first message holds its place. The
    // next 0.4 s cross that mark, and 1.6 s more outlast the second message's 0.5 + 1 s.
    EXPECT_EQ(toast.current(), "一");
    app.Seconds(0.4f);
    EXPECT_EQ(toast.current(), "第二条消息");
    EXPECT_GT(engine::RectTransform::Of(toast.background->gameObject()).sizeDelta().x, width);
    app.Seconds(1.6f);
    // With the queue empty the current text is empty too, and the panel is switched off.
    EXPECT_EQ(toast.current(), "");
    EXPECT_FALSE(toast.panel->activeSelf());
}

TEST_F(KnifeHome, WithTheSoundOffOnlyTheButtonSoundPlays) {
    // Stored before the home opens, so the app starts with the sound already off.
    Prefs::SetInt("GameSound", 0);
    app.OpenHome();
    AudioController& audio = *AudioController::instance;
    app.TakeSounds();
    audio.PlaySingle(engine::AudioClips::Get(home_sound::kUnlock));
    audio.PlayTimerSound();
    EXPECT_FALSE(audio.audioSource->isPlaying());
    audio.PlaybtnSfx();
    // Comparing the whole list shows two things at once: the unlock clip and the timer never
    // reached the backend, and the button sound ignores the switch.
    EXPECT_EQ(app.TakeSounds(), std::vector<std::string>{home_sound::kButton});

    // The scene isn't reloaded here: the switch must be read when a sound is asked for, not once
    // at the start.
    Prefs::SetInt("GameSound", 1);
    audio.PlayTimerSound();
    EXPECT_TRUE(audio.audioSource->isPlaying());
    audio.StopTimerSound();
    EXPECT_FALSE(audio.audioSource->isPlaying());
    // Stopping the timer also takes its clip off the source.
    EXPECT_EQ(audio.audioSource->clip(), nullptr);
}

TEST_F(KnifeHome, TheSettingsToggleStoresTheSoundSwitch) {
    app.OpenHome();
    app.Press("OpenSettingUI");
    engine::Toggle& sound = *app.Find("soundToggle")->GetComponent<engine::Toggle>();
    EXPECT_TRUE(sound.isOn());
    app.TapObject("soundToggle");
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("GameSound", -1), 0);
    EXPECT_FALSE(Game2Manager::KSound());
    // Drops whatever opening the settings and switching off have played, so the single button
    // sound below belongs to switching on again.
    app.TakeSounds();
    app.TapObject("soundToggle");
    EXPECT_EQ(Prefs::GetInt("GameSound", -1), 1);
    EXPECT_EQ(app.TakeSounds(), std::vector<std::string>{home_sound::kButton});
    // The vibration switch flips and acts on nothing.
    app.TapObject("vibrationToggle");
    EXPECT_TRUE(Game2Manager::Vibration());
}

TEST_F(KnifeHome, ThePersistentObjectsLiveAcrossTheKnifeScenesAndGoWithThem) {
    app.OpenHome();
    // A reference of the test's own, to compare with after each load: a replaced master would also
    // be non-null, but not equal to this one.
    engine::Ref<GameMaster> master = GameMaster::instance;
    ASSERT_TRUE(master);
    EXPECT_TRUE(GeneralFunction::intance);
    EXPECT_TRUE(AudioController::instance);
    EXPECT_TRUE(app.Find("TopRightCorner")->activeInHierarchy());

    // A second copy, as a scene holding its own would make, removes itself at once.
    app.engine().Instantiate(KnifePersistentTemplate());
    app.Frames(1);
    EXPECT_EQ(GameMaster::instance, master);
    EXPECT_EQ(app.engine().FindObjectsOfType<GameMaster>().size(), 1u);
    EXPECT_EQ(app.engine().FindObjectsOfType<AudioController>().size(), 1u);

    app.Load("1.Game");
    EXPECT_EQ(GameMaster::instance, master);
    app.Load("1.Home");
    EXPECT_EQ(GameMaster::instance, master);
    // Coming back to the home must not leave a second master beside the one that lived through the
    // round.
    EXPECT_EQ(app.engine().FindObjectsOfType<GameMaster>().size(), 1u);
    // The new home shows the knife the shop chose on the first visit.
    EXPECT_EQ(app.Find("selectedKnifeImage")->GetComponent<engine::Image>()->sprite,
              KnifeLooks()[0].sprite);

    // Leaving for a hub scene ends the persistent objects. The lookup by name checks that the
    // object itself is gone and not just the static that pointed to it.
    app.Load("GameStart1");
    EXPECT_FALSE(GameMaster::instance);
    EXPECT_FALSE(GeneralFunction::intance);
    EXPECT_EQ(app.engine().Find("GeneralFunction"), nullptr);
}

TEST_F(KnifeHome, TheBackKeyAndTheBackButtonReturnToTheStoredHub) {
    // The stored number picks the hub: 2 leads to GameStart2 and 1 to GameStart1. Using both
    // values makes a fixed destination fail one half of the test.
    GlobalValue::UITpyeAppear(2);
    app.OpenHome();
    app.Key(engine::KeyCode::Escape);
    EXPECT_EQ(app.scene(), "GameStart2");

    GlobalValue::UITpyeAppear(1);
    app.OpenHome();
    app.Press("Back");
    app.Frames(1);
    EXPECT_EQ(app.scene(), "GameStart1");
}

TEST_F(KnifeHome, PlayOpensTheRoundAndTheRatingButtonFollowsTheCommentSwitch) {
    GlobalValue::CommentAppear(1);
    app.OpenHome();
    EXPECT_TRUE(app.HasButton("CallComment"));
    app.Press("OnPlayClick");
    app.Frames(1);
    EXPECT_EQ(app.scene(), "1.Game");

    GlobalValue::CommentAppear(0);
    // The home is opened again so that the page is built with the new value of the switch.
    app.OpenHome();
    EXPECT_FALSE(app.HasButton("CallComment"));
}

TEST_F(KnifeHome, AVideoForApplesAsksForOrderSeventeenAndTheGrantRefreshesTheCounter) {
    GlobalValue::VideoAppear(1);
    app.OpenHome();
    app.Press("OpenShopUI");
    // Empties the call log after the shop has opened, so that the one call counted below comes
    // from the video button.
    app.TakeCalls();
    app.Press("CallVideo17");
    const auto calls = app.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (engine::HostCall{"show_Inter_Video_Ad", {int32_t{17}}}));
    // The apples come with the host's answer: this message raises the balance to 50, and the frame
    // after it lets the counter catch up.
    app.Post("GetVideoCallback", "true");
    app.Frames(1);
    EXPECT_EQ(GlobalValue::Apple(), 50);
    EXPECT_EQ(app.AppleLabel(), "50");
}

}  // namespace

namespace {

// Two runs of the app on one settings file: what the first earns the second still has.
TEST(KnifeHomeRestart, ApplesAndCoinsOutliveTheApp) {
    const std::filesystem::path file =
        std::filesystem::path(ARCADE_TEST_TMP) / "knife-home-restart.db";
    std::filesystem::create_directories(file.parent_path());
    // A file left by an earlier run would already hold a gift time and a draw count and would
    // spoil the figures below. remove() just returns false when there is no such file.
    std::filesystem::remove(file);
    int apples = 0;
    {
        // The inner scope matters: its end destroys the app and so commits the file before the
        // second app opens it.
        HomeApp app(file);
        GlobalValue::Coin(120);
        app.OpenHome();
        app.Press("OnGiftClick");
        apples = GlobalValue::Apple();
        app.Seconds(2.1f);  // the gift's dark screen
        app.Press("OpenWheel");
        app.Frames(1);
        app.Press("OnCoinBtnClick");
        // Waits for the spin to pay its prize. If it doesn't within 10 s the test ends here, with
        // the app still closed properly by its destructor.
        ASSERT_TRUE(app.RunUntil([&] { return app.Find("showReward")->activeSelf(); }, 10));
    }
    // A lambda called on the spot, so that the second app is gone before the coins are compared.
    // It returns a value, which rules out the ASSERT macros inside it; EXPECT works.
    const int coins = [&] {
        HomeApp app(file);
        app.OpenHome();
        EXPECT_EQ(GlobalValue::Apple(), apples);
        EXPECT_EQ(app.AppleLabel(), std::to_string(apples));
        EXPECT_NE(app.TextOf("giftLable").text(), "可领取!");
        EXPECT_EQ(Prefs::GetInt("Count", 0), 1);
        return GlobalValue::Coin();
    }();
    // The day's first draw is free, so nothing was taken off the 120. Even the smallest prize, 50,
    // gives 170.
    EXPECT_GT(coins, 120);
}

}  // namespace
