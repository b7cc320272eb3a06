/*
 * Drives the desktop host by method name, as the games do, and checks the messages, the drawn
 * texts and the buttons that follow. Answers runs a frame and empties the probe's list, so an
 * empty result means that nothing came since the last look. Timed cases step to just before a
 * limit and then just past it, with the frames run by earlier helper calls counted in. The count
 * on the game's own button shows whether a host screen or a toast lets taps through.
 */
#include "app/desktop/HostOverlay.h"
#include "app/desktop/ToastQueue.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/app/desktop/DesktopApp.h"

#include <gtest/gtest.h>

using desktop_test::DesktopApp;
using engine::Host;
using engine::HostMessage;
using Messages = std::vector<HostMessage>;

TEST(DesktopHost, QueriesAnswerAtOnceFromTheSwitches) {
    // The three switches are set away from their defaults, or to values that differ from each
    // other where possible, so the first answers must come from them and not from fixed replies.
    DesktopApp app({.uiType = 2, .video = 1, .comment = 1});
    const struct {
        const char* method;
        HostMessage answer;
    } cases[] = {
        {"get_UI_Type", {"GetUIType", "2"}},
        {"get_Show_Video_Button", {"GetValueOfVideoCallback", "1"}},
        {"get_Show_Cm_Button", {"GetValueOfCommentCallback", "1"}},
        {"check_Budan_Now", {"GetBudanCallback", "0"}},
        {"get_NoTest_BL", {"GetPercentCallback", "100"}},
        {"get_Show_Ad_Level", {"GetShowAdsLevel", "0"}},
    };
    // One query at a time, so each answer can be matched to its method and an extra message fails
    // the case.
    for (const auto& c : cases) {
        Host::Call(c.method);
        EXPECT_EQ(app.Answers(), Messages{c.answer}) << c.method;
    }
    // These methods only tell the host something; a reply would reach the game as an answer it
    // never asked for.
    for (const char* notice : {"checkSendFlag_Again", "in_Maps_Screen", "in_Game_Screen"}) {
        Host::Call(notice);
        EXPECT_TRUE(app.Answers().empty()) << notice;
    }
    // Six queries and three notices make 9 calls, counted before gameExit is sent.
    EXPECT_EQ(app.host().calls().size(), 9u);
    EXPECT_FALSE(app.runtime().exitRequested());
    Host::Call("gameExit");
    EXPECT_TRUE(app.runtime().exitRequested());
}

TEST(DesktopHost, AVideoPaysOnlyOnceItHasPlayed) {
    DesktopApp app;
    Host::Call("show_Inter_Video_Ad", {16});
    app.Frames(1);
    EXPECT_TRUE(app.Shows("视频播放中 3"));
    // With the frame above, about 2.92 of the 3 seconds have passed: the count still reads 1 and
    // there is nothing to claim yet.
    app.Seconds(2.9f);
    EXPECT_FALSE(app.HasButton("HostWatched"));
    EXPECT_TRUE(app.Shows("视频播放中 1"));
    // Now at about 3.12 seconds, the skip button has given way to the one that pays.
    app.Seconds(0.2f);
    EXPECT_FALSE(app.HasButton("HostSkip"));
    app.Press("HostWatched");
    EXPECT_EQ(app.Answers(), (Messages{{"GetVideoCallback", "true"}}));
    // Once answered, the screen is gone and not merely hidden behind the game.
    EXPECT_EQ(app.host().Overlay()->screen(), nullptr);
}

TEST(DesktopHost, SkippingAVideoAnswersFalseAtOnce) {
    DesktopApp app;
    Host::Call("show_Inter_Video_Ad", {1});
    app.Frames(1);
    app.Press("HostSkip");
    // The answer comes without waiting for the 3 seconds to run out.
    EXPECT_EQ(app.Answers(), (Messages{{"GetVideoCallback", "false"}}));
    EXPECT_FALSE(app.HasButton("HostWatched"));
    app.Seconds(3.5f);  // the closed video does not go on to pay
    EXPECT_TRUE(app.Answers().empty());
}

TEST(DesktopHost, ThePaymentSheetShowsThePackAndAnswersTheChoice) {
    const struct {
        const char* press;
        const char* answer;
    } cases[] = {{"HostPayConfirm", "true"}, {"HostPayCancel", "false"}};
    for (const auto& c : cases) {
        // A new app for each choice, so the second sheet does not depend on how the first one
        // closed.
        DesktopApp app;
        Host::Call("SDKPay", {3, 3});
        app.Frames(1);
        // Order 3 is the pack of 5000 coins at 30 yuan; both the name and the price must be drawn.
        EXPECT_TRUE(app.Shows("口袋街机 · 5000 金币"));
        EXPECT_TRUE(app.Shows("¥30.00"));
        app.Press(c.press);
        EXPECT_EQ(app.Answers(), (Messages{{"GetPayCallback", c.answer}})) << c.press;
        // Either choice closes the sheet, so one request cannot be answered twice.
        EXPECT_FALSE(app.HasButton("HostPayConfirm"));
    }
}

TEST(DesktopHost, AConfirmedRatingTurnsTheCommentSwitchOff) {
    DesktopApp app({.comment = 1});
    Host::Call("show_Cm_Dialog", {2});
    app.Frames(1);
    // Putting the rating off answers false and must leave the switch at 1, so the game can ask
    // again.
    app.Press("HostRateLater");
    EXPECT_EQ(app.Answers(), (Messages{{"GetCmCallback", "false"}}));
    Host::Call("get_Show_Cm_Button");
    EXPECT_EQ(app.Answers(), (Messages{{"GetValueOfCommentCallback", "1"}}));

    Host::Call("show_Cm_Dialog", {2});
    app.Frames(1);
    app.Press("HostRate");
    EXPECT_EQ(app.Answers(), (Messages{{"GetCmCallback", "true"}}));
    // The query goes through the host once more, which shows that the rating changed the switch
    // itself and not just the dialog's answer.
    Host::Call("get_Show_Cm_Button");
    EXPECT_EQ(app.Answers(), (Messages{{"GetValueOfCommentCallback", "0"}}));
}

TEST(DesktopHost, AnExchangeCodeIsRedeemedOnlyWhenValid) {
    const struct {
        const char* typed;
        const char* answer;  // nullptr: none, a toast, and the dialog stays
    } cases[] = {{"7", "7"}, {" 10 ", "10"}, {"abc", nullptr}, {"11", nullptr}, {"", nullptr}};
    // Each case opens a fresh dialog, so text left by a refused code cannot mix with the next one.
    // Blanks around a code are dropped: " 10 " is answered as "10".
    for (const auto& c : cases) {
        DesktopApp app;
        Host::Call("show_Ex_Dialog");
        app.Frames(1);
        app.runtime().input().QueueText(c.typed);  // the field is focused when the dialog opens
        app.Frames(1);
        app.Press("HostCodeSubmit");
        // Taken once before the branch: the frame it runs delivers a valid code's answer and gives
        // a refused code's toast time to appear.
        const Messages answers = app.Answers();
        if (c.answer) {
            EXPECT_EQ(answers, (Messages{{"GetEx_ID", c.answer}})) << c.typed;
            EXPECT_FALSE(app.HasButton("HostCodeSubmit")) << c.typed;
        } else {
            EXPECT_TRUE(answers.empty()) << c.typed;
            EXPECT_TRUE(app.Shows("兑换码无效")) << c.typed;
            EXPECT_TRUE(app.HasButton("HostCodeSubmit")) << c.typed;
        }
    }
}

TEST(DesktopHost, ReturnRedeemsACodeAndCancelAnswersNothing) {
    DesktopApp app;
    Host::Call("show_Ex_Dialog");
    app.Frames(1);
    app.runtime().input().QueueText("3");
    // Text and Return are queued for the same frame, so the field must take in the 3 before it
    // submits.
    app.runtime().input().QueueKeyDown(engine::KeyCode::Return);
    app.Frames(1);
    // The key is released before the next dialog opens, so a held Return plays no part in the
    // cancel case.
    app.runtime().input().QueueKeyUp(engine::KeyCode::Return);
    EXPECT_EQ(app.Answers(), (Messages{{"GetEx_ID", "3"}}));

    Host::Call("show_Ex_Dialog");
    app.Frames(1);
    app.runtime().input().QueueText("5");
    app.Frames(1);
    app.Press("HostCodeCancel");  // ends the edit without Return: no redeeming
    EXPECT_TRUE(app.Answers().empty());
    EXPECT_FALSE(app.HasButton("HostCodeSubmit"));
}

TEST(DesktopHost, TheAdvertCanBeClosedAfterTwoSecondsWithoutAnAnswer) {
    DesktopApp app;
    Host::Call("show_Inter_Ad");
    // At 1.9 seconds the close button must still be missing; the next step brings the total to
    // 2.1, past the limit of 2.
    app.Seconds(1.9f);
    EXPECT_FALSE(app.HasButton("HostAdClose"));
    app.Seconds(0.2f);
    app.Press("HostAdClose");
    EXPECT_TRUE(app.Answers().empty());
    EXPECT_EQ(app.host().Overlay()->screen(), nullptr);
    // The dim has to go as well as the screen, or it would be left over the game.
    EXPECT_FALSE(app.engine().Find("HostOverlay/HostDim"));
}

TEST(DesktopHost, TheAdvertWaitsInRealTimeWhileTheGameIsPaused) {
    DesktopApp app;
    // At scale 0 game time stands still, so a wait counted in game time would never let the advert
    // close.
    engine::Time::setTimeScale(0);
    Host::Call("show_Inter_Ad");
    app.Seconds(2.1f);
    EXPECT_TRUE(app.HasButton("HostAdClose"));
    // The scale is set through a static call, so it is put back before the test ends.
    engine::Time::setTimeScale(1);
}

TEST(DesktopHost, ToastsQueueAndEachGoesAfterTwoSeconds) {
    DesktopApp app;
    // Both are asked for before a frame runs, so the second has to wait its turn rather than
    // replace the first.
    Host::Call("showToast", {std::string("金币不足")});
    Host::Call("showToast", {std::string("已经领取过了，明天再来吧")});
    app.Frames(1);
    auto* pill = app.engine().Find("HostOverlay/HostToasts/Toast");
    // An assertion that stops the test, because the pill is dereferenced just below.
    ASSERT_TRUE(pill);
    const float shortWidth = engine::RectTransform::Of(*pill).size().x;
    EXPECT_TRUE(app.Shows("金币不足"));
    EXPECT_FALSE(app.Shows("已经领取过了，明天再来吧"));
    EXPECT_EQ(app.gameClicks(), 0);
    // A tap takes two frames, which count toward the toast's time: 3 frames so far, or 0.05
    // seconds.
    app.Tap({540, 260});  // a toast lets taps through to the game
    EXPECT_EQ(app.gameClicks(), 1);

    app.Seconds(1.9f);  // 1.95 s since the toasts came
    EXPECT_TRUE(app.Shows("金币不足"));
    // That makes about 2.05 seconds, so the first toast has gone and the second has taken its
    // place.
    app.Seconds(0.1f);
    EXPECT_FALSE(app.Shows("金币不足"));
    EXPECT_TRUE(app.Shows("已经领取过了，明天再来吧"));
    // Sized to its text: the longer text's pill is wider by what the extra characters take.
    const float longWidth = engine::RectTransform::Of(*pill).size().x;
    // The texts have 12 and 4 characters, so 8 more at 40 each make the pill 320 wider, within 1.
    // The pointer from the first toast is used again here, so this relies on both toasts sharing
    // one object.
    EXPECT_NEAR(longWidth - shortWidth, 8 * 40, 1);
    // The second toast has its own 2 seconds, counted from when it appeared and not from when it
    // was queued.
    app.Seconds(1.9f);
    EXPECT_TRUE(app.Shows("已经领取过了，明天再来吧"));
    app.Seconds(0.1f);
    EXPECT_FALSE(app.Shows("已经领取过了，明天再来吧"));
    // With the queue empty the pill itself is removed, not just its text.
    EXPECT_FALSE(app.engine().Find("HostOverlay/HostToasts/Toast"));
}

TEST(DesktopHost, TheSwitchesPanelChangesWhatTheNextQueryAnswers) {
    DesktopApp app;
    Host::Call("get_UI_Type");
    // The default type is 1, so the 2 seen later can only come from the panel.
    EXPECT_EQ(app.Answers(), (Messages{{"GetUIType", "1"}}));
    app.host().ToggleSettings();
    app.Frames(1);
    EXPECT_TRUE(app.Shows("修改后，游戏下一次查询时生效"));
    app.Press("HostUiType2");
    app.Press("HostVideo1");
    app.Press("HostComment1");
    EXPECT_TRUE(app.Answers().empty());  // nothing is sent until the game asks
    EXPECT_EQ(app.gameClicks(), 0);      // the panel keeps its taps from the game
    Host::Call("get_UI_Type");
    Host::Call("get_Show_Video_Button");
    Host::Call("get_Show_Cm_Button");
    // Three queries in one frame must be answered in the order they were made, with the values
    // just pressed.
    EXPECT_EQ(app.Answers(), (Messages{{"GetUIType", "2"},
                                       {"GetValueOfVideoCallback", "1"},
                                       {"GetValueOfCommentCallback", "1"}}));
    app.Press("HostSettingsClose");
    EXPECT_FALSE(app.HasButton("HostUiType1"));
    // The toggle works both ways: the first call opens the panel again and the second closes it
    // without its close button.
    app.host().ToggleSettings();
    app.Frames(1);
    app.host().ToggleSettings();
    app.Frames(1);
    EXPECT_FALSE(app.HasButton("HostUiType1"));
}

TEST(DesktopHost, AnOpenScreenKeepsTapsFromTheGame) {
    DesktopApp app;
    // A control tap with nothing open: it shows that this point does reach the game, so the
    // unchanged count later is due to the sheet.
    app.Tap({540, 1700});
    EXPECT_EQ(app.gameClicks(), 1);
    Host::Call("SDKPay", {1, 1});
    app.Frames(1);
    app.Tap({540, 1700});  // on the dim above the sheet
    EXPECT_EQ(app.gameClicks(), 1);
    // A tap on the dim is not a cancel: no answer is sent and the sheet stays open.
    EXPECT_TRUE(app.Answers().empty());
    EXPECT_TRUE(app.HasButton("HostPayConfirm"));
}

TEST(DesktopHost, ASecondRequestReplacesTheOpenScreen) {
    DesktopApp app;
    Host::Call("SDKPay", {2, 2});
    // Asked for in the same frame as the payment: the later request wins, and the sheet never gets
    // to be pressed.
    Host::Call("show_Inter_Video_Ad", {1});
    app.Frames(1);
    EXPECT_FALSE(app.HasButton("HostPayConfirm"));
    EXPECT_TRUE(app.HasButton("HostSkip"));
    Host::Call("QV_MoreGame");
    app.Frames(1);
    EXPECT_FALSE(app.HasButton("HostSkip"));
    for (const char* game :
         {"人群大作战", "迷你机器人", "雪球大战", "方块冲刺", "守护者", "飞刀达人"})
        EXPECT_TRUE(app.Shows(game)) << game;
    app.Press("HostMoreClose");
    // Neither the replaced screens nor the closed list leaves an answer behind.
    EXPECT_TRUE(app.Answers().empty());
    EXPECT_EQ(app.host().Overlay()->screen(), nullptr);
}

TEST(DesktopHost, TheOverlaySurvivesASceneLoadAndIsRemadeWhenRemoved) {
    DesktopApp app;
    Host::Call("SDKPay", {1, 1});
    app.engine().LoadScene("Other");
    // The load is only requested above, so frames must run before the new scene is active.
    app.Frames(2);
    EXPECT_EQ(app.engine().activeSceneName(), "Other");
    app.Press("HostPayConfirm");
    // The sheet was opened in "Probe", yet its answer goes to the probe of "Other", the scene
    // active when the button is pressed.
    EXPECT_EQ(app.Answers(), (Messages{{"GetPayCallback", "true"}}));

    // Removes the overlay behind the host's back; the next request has to build a new one instead
    // of using the old object.
    app.engine().DestroyImmediate(app.host().Overlay()->gameObject());
    Host::Call("show_Cm_Dialog", {1});
    app.Frames(1);
    app.Press("HostRate");
    EXPECT_EQ(app.Answers(), (Messages{{"GetCmCallback", "true"}}));
}

TEST(DesktopHost, MalformedCallsAreLoggedAndShowNothing) {
    DesktopApp app;
    // Capturing starts before the calls, since their complaints are logged as they are made.
    engine::log::Capture log;
    Host::Call("show_Cm_Dialog", {1});
    Host::Call("SDKPay", {1});                 // no order
    Host::Call("showToast", {7});              // no text
    Host::Call("showToast", {std::string()});  // nothing to say
    Host::Call("show_Secret_Dialog");          // no such method
    Host::Call("SDKPay", {6, 6});              // an order the shop does not sell
    app.Frames(1);
    EXPECT_TRUE(log.Contains("SDKPay needs (index, order)"));
    EXPECT_TRUE(log.Contains("showToast needs one text"));
    EXPECT_TRUE(log.Contains("an empty toast"));
    EXPECT_TRUE(log.Contains("no such host method \"show_Secret_Dialog\""));
    EXPECT_TRUE(log.Contains("payment order 6 is no pack"));
    EXPECT_EQ(app.host().Overlay()->toasts().showing(), "");
    // The last call has both its numbers, so it is logged but still opens a sheet, under a general
    // name with the order in it. That sheet can be paid like any other, and it has replaced the
    // rating dialog from the first call.
    EXPECT_TRUE(app.Shows("口袋街机 · 商品 6"));
    app.Press("HostPayConfirm");
    EXPECT_EQ(app.Answers(), (Messages{{"GetPayCallback", "true"}}));
}

// Uses its own queue and calls the host directly, so the host's lifetime can end inside the inner
// block while the runtime lives on.
TEST(DesktopHost, AHostThatGoesTakesItsScreensWithIt) {
    engine::Runtime runtime({});
    engine::HostMessageQueue queue;
    {
        auto host = std::make_unique<arcade::DesktopHost>(queue);
        host->Call("SDKPay", {1, 1});
        host->Call("showToast", {std::string("再见")});
        runtime.Frame(1.0f / 60);
        EXPECT_TRUE(runtime.engine().Find("HostOverlay"));
    }
    // Checked before another frame runs: the overlay must go with the host, not at some later
    // update.
    EXPECT_FALSE(runtime.engine().Find("HostOverlay"));
    // One more frame shows that the engine runs on without the host and that an unanswered sheet
    // sends nothing.
    runtime.Frame(1.0f / 60);
    EXPECT_TRUE(queue.empty());
}

// A host screen is its own window on the phone: taps on it never reach the game's polls.
TEST(DesktopHost, TheGameDoesNotSeeTapsWhileAHostScreenIsOpen) {
    DesktopApp app;
    struct Poll : engine::Component {
        int downs = 0;
        // Polls the input directly, as a game without buttons would, so blocking the button alone
        // would not pass. Each frame with a new press adds 1.
        void Update() override { downs += engine::Input::GetMouseButtonDown(0); }
    };
    auto& poll = app.engine().CreateObject("poll").AddComponent<Poll>();
    Host::Call("SDKPay", {1, 1});
    app.Frames(1);
    app.Tap({540, 1500});  // on the dim above the sheet
    EXPECT_EQ(poll.downs, 0);
    app.Press("HostPayCancel");
    // The same point again with the sheet gone: exactly one press is seen, so the input was held
    // back only while the screen was open.
    app.Tap({540, 1500});
    EXPECT_EQ(poll.downs, 1);
}
