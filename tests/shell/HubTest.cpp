/*
 * Plays through the two hubs, the placeholder scenes and the hub music in a headless ShellApp,
 * taking the part of both the player and the host. Load opens a scene, Press triggers a button by
 * its action name, and Post delivers a host answer that takes effect once Frames has run.
 * TakeCalls and TakeMethods hand over the calls made to the host so far, so tests drain them
 * before an action whose calls they compare exactly. Values a hub reads as it starts are stored
 * after the app is built and before the scene is loaded.
 */
#include "ShellApp.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

#include <gtest/gtest.h>

#include <future>

using engine::HostCall;
using engine::Prefs;

namespace {

// The named object must exist and carry a Text, as both lookups are dereferenced directly.
std::string TextOf(ShellApp& app, const char* name) {
    return app.Find(name)->GetComponent<engine::Text>()->text();
}

// Takes the parents into account: an object whose own flag is on still counts as inactive under a
// hidden parent.
bool Active(ShellApp& app, const char* name) {
    return app.Find(name)->activeInHierarchy();
}

}  // namespace

TEST(Hub1, EachGameButtonOpensItsSceneAndBackReturnsToHub1) {
    const std::vector<std::pair<const char*, const char*>> games = {
        {"OnGame1", "Gameplay"}, {"OnGame2", "QMTB"},  {"OnGame3", "EnterName"},
        {"OnGame4", "VRDN"},     {"OnGame5", "scene"}, {"OnGame6", "1.Home"}};
    ShellApp app;
    // No hub type is stored here, so its default of 1 decides where Back leads; the same test for
    // hub 2 stores 2 first.
    for (auto [action, scene] : games) {
        app.Load("GameStart1");
        app.Press(action);
        EXPECT_EQ(app.scene(), scene) << action;
        app.Press("Back");
        EXPECT_EQ(app.scene(), "GameStart1") << scene;
    }
}

TEST(Hub1, StartShowsTheStoredCoinsAndTellsTheHostTheHubIsBack) {
    ShellApp app;
    // Stored before the load, because the hub fills in its coin text as it starts.
    GlobalValue::Coin(1234);
    app.Load("GameStart1");
    EXPECT_EQ(TextOf(app, "CoinShowText"), "1234");
    // The comparison covers order and count, and it drains the list, so the check after the button
    // press starts from that button's own calls.
    EXPECT_EQ(app.TakeMethods(),
              (std::vector<std::string>{"check_Budan_Now", "get_Show_Video_Button",
                                        "get_Show_Cm_Button", "checkSendFlag_Again"}));
    app.Press("OnGame1");  // the crowd game asks for the UI type on the way out
    EXPECT_EQ(app.TakeMethods().front(), "get_UI_Type");
}

TEST(Hub1, Game5StaysLockedBehindTheRatingUntilTheAppIsRated) {
    ShellApp app;
    app.Load("GameStart1");
    // The comment switch defaults to 0, and with it off game 5 is open from the start.
    EXPECT_FALSE(Active(app, "Game5Lock"));

    app.Post("GetValueOfCommentCallback", "1");
    // A posted answer is handled as a frame runs, so each Post is followed by one before the
    // result is looked at.
    app.Frames(1);
    EXPECT_TRUE(Active(app, "Game5Lock"));
    // Drops the start-up calls, leaving only what the locked button sends.
    app.TakeCalls();
    app.Press("OnGame5");
    EXPECT_EQ(app.scene(), "GameStart1");
    EXPECT_EQ(app.TakeCalls(), (std::vector<HostCall>{{"show_Cm_Dialog", {2}}}));

    // A refused rating leaves the lock in place; only the "true" answer below sets slot 6 and
    // opens the game.
    app.Post("GetCmCallback", "false");
    app.Frames(1);
    EXPECT_TRUE(Active(app, "Game5Lock"));
    app.Post("GetCmCallback", "true");
    app.Frames(1);
    EXPECT_FALSE(Active(app, "Game5Lock"));
    EXPECT_EQ(GlobalValue::RecordSlot(6), 1);
    EXPECT_EQ(GlobalValue::CommentAppear(), 1);  // the switch is still on: slot 6 unlocks
    // More frames show that the hub does not bring the lock back while the comment switch is still
    // on.
    app.Frames(10);
    EXPECT_FALSE(Active(app, "Game5Lock"));
    app.Press("OnGame5");
    EXPECT_EQ(app.scene(), "scene");
}

// A damaged record array once stopped the hub's start: no coins shown, no host asked, and the
// rating that unlocks game 5 could never be stored.
TEST(Hub1, ADamagedRecordArrayReadsAsZerosAndTheHubWorksAndRepairsIt) {
    ShellApp app;
    GlobalValue::Coin(4321);
    Prefs::SetString("TheRecordNumber", "0|0|x|0|0|0|0|0|0|0");
    // In place before the load, since the hub reads the array, and the bad piece is reported,
    // while it starts.
    engine::log::Capture capture;
    app.Load("GameStart1");
    EXPECT_TRUE(capture.Contains("stored array \"TheRecordNumber\""));
    EXPECT_EQ(TextOf(app, "CoinShowText"), "4321");
    EXPECT_EQ(app.TakeMethods(),
              (std::vector<std::string>{"check_Budan_Now", "get_Show_Video_Button",
                                        "get_Show_Cm_Button", "checkSendFlag_Again"}));

    app.Press("OpenShop");
    app.Press("CallPay1");
    // The paid pack adds to the stored coins: 4321 + 500 = 4821.
    app.Post("GetPayCallback", "true");
    app.Frames(1);
    EXPECT_EQ(TextOf(app, "CoinShowText"), "4821");  // pack 1 is 500 coins
    app.Press("CloseShop");

    app.Post("GetValueOfCommentCallback", "1");
    app.Frames(1);
    EXPECT_TRUE(Active(app, "Game5Lock"));
    app.Press("OnGame5");
    app.Post("GetCmCallback", "true");
    app.Frames(1);
    EXPECT_FALSE(Active(app, "Game5Lock"));
    // Setting a slot stores the whole array, so the x in slot 2 has become 0, and slot 6 holds the
    // rating.
    EXPECT_EQ(Prefs::GetString("TheRecordNumber"), "1|0|0|0|0|0|1|0|0|0");
}

TEST(Hub1, TheCoinShopPaysEachPackWithItsItemIndex) {
    ShellApp app;
    app.Load("GameStart1");
    // The pack buttons can be found only while the shop is open, which is checked again after
    // closing it.
    EXPECT_FALSE(app.HasButton("CallPay1"));
    app.Press("OpenShop");
    // The first argument is the pack's index and the second its order number. They agree up to 5
    // and part at CallPay9, which sends 6 and 9.
    const std::vector<std::pair<const char*, HostCall>> packs = {
        {"CallPay1", {"SDKPay", {1, 1}}}, {"CallPay2", {"SDKPay", {2, 2}}},
        {"CallPay3", {"SDKPay", {3, 3}}}, {"CallPay4", {"SDKPay", {4, 4}}},
        {"CallPay5", {"SDKPay", {5, 5}}}, {"CallPay9", {"SDKPay", {6, 9}}}};
    for (const auto& [action, call] : packs) {
        app.TakeCalls();
        app.Press(action);
        EXPECT_EQ(app.TakeCalls(), std::vector<HostCall>{call}) << action;
    }
    // The six requests of the loop got no answer and added nothing, so the one answer to pack 3
    // takes the coins from 0 to 5000.
    app.Press("CallPay3");
    app.Post("GetPayCallback", "true");
    app.Frames(1);
    EXPECT_EQ(TextOf(app, "CoinShowText"), "5000");
    app.Press("CloseShop");
    EXPECT_FALSE(app.HasButton("CallPay1"));
    app.TakeCalls();
    app.Press("Cdkey");
    EXPECT_EQ(app.TakeMethods(), std::vector<std::string>{"show_Ex_Dialog"});
}

TEST(Hub2, EachGameButtonOpensItsSceneAndBackReturnsToHub2) {
    const std::vector<std::tuple<const char*, const char*, bool>> games = {
        {"OnRolventBtnClick", "Loading", false},
        {"OnKnifeBtnClick", "1.Home", false},
        {"OnBlockBtnClick", "Block", false},
        {"OnSnakeBtnClick", "Snake", true},
        {"OnJumpBtnClick", "2.StartJump", true}};
    ShellApp app;
    // Makes Back return to hub 2; without it the default type of 1 would lead to hub 1.
    GlobalValue::UITpyeAppear(2);
    for (auto [action, scene, secondPage] : games) {
        app.Load("GameStart2");
        // The snake and jump buttons are on the second page, which has to be showing before they
        // can be pressed.
        if (secondPage) app.Press("OnView2GroupViewBtnClick");
        app.Press(action);
        EXPECT_EQ(app.scene(), scene) << action;
        app.Press("Back");
        EXPECT_EQ(app.scene(), "GameStart2") << scene;
    }
}

TEST(Hub2, TheSnakeLockFollowsTheCommentSwitchAsTheHubStarts) {
    ShellApp app;
    GlobalValue::Coin(77);
    GlobalValue::CommentAppear(1);
    app.Load("GameStart2");
    EXPECT_EQ(TextOf(app, "cointext"), "77");
    // Reads the lock's own flag, so the result does not depend on which page is showing.
    EXPECT_TRUE(app.Find("Lock")->activeSelf());
    // Unlike in hub 1, where the lock follows the posted switch within a frame, the answer here is
    // stored and leaves the lock as it is.
    app.Post("GetValueOfCommentCallback", "0");
    app.Frames(3);
    EXPECT_TRUE(app.Find("Lock")->activeSelf());  // only the next visit reads the switch

    app.Load("GameStart2");
    EXPECT_FALSE(app.Find("Lock")->activeSelf());
    app.Press("OnView2GroupViewBtnClick");
    app.Press("OnSnakeBtnClick");
    EXPECT_EQ(app.scene(), "Snake");
}

TEST(Hub2, PagesAndTheRewardPanelTakeTurns) {
    ShellApp app;
    app.Load("GameStart2");
    EXPECT_TRUE(Active(app, "viewGroup"));
    EXPECT_FALSE(Active(app, "view2Group"));
    app.Press("OnView2GroupViewBtnClick");
    EXPECT_FALSE(Active(app, "viewGroup"));
    EXPECT_TRUE(Active(app, "view2Group"));
    app.Press("OnViewGroupViewBtnClick");
    EXPECT_TRUE(Active(app, "viewGroup"));

    app.Press("OnRewardBtnClick");
    EXPECT_TRUE(Active(app, "Reward"));
    // The panel and the background swap: opening one hides the other, and closing the panel brings
    // the background back.
    EXPECT_FALSE(Active(app, "BG"));
    app.Press("OnCloseBtnClick");
    EXPECT_FALSE(Active(app, "Reward"));
    EXPECT_TRUE(Active(app, "BG"));

    app.TakeCalls();
    app.Press("OnExchangeBtnClick");
    EXPECT_EQ(app.TakeMethods(), std::vector<std::string>{"show_Ex_Dialog"});
}

TEST(Placeholders, TheBackKeyLeavesThoseWhoseGamesLeaveByItAndOnlyThose) {
    ShellApp app;
    // With type 2 stored, the scenes that do leave by the key arrive at hub 2.
    GlobalValue::UITpyeAppear(2);
    const std::vector<std::pair<const char*, bool>> scenes = {
        {"Gameplay", true}, {"EnterName", true}, {"VRDN", true},    {"scene", true},
        {"MainMenu", true}, {"QMTB", false},     {"1.Home", false}, {"1.Game", false},
        {"Loading", false}, {"Block", false},    {"Snake", false},  {"2.StartJump", false}};
    for (auto [scene, leaves] : scenes) {
        app.Load(scene);
        app.Key(engine::KeyCode::Escape);
        // A scene that does not leave by the key must still be the current one afterwards.
        EXPECT_EQ(app.scene(), leaves ? "GameStart2" : scene) << scene;
    }
}

TEST(HubMusic, ATuneStillBeingMadeStartsOnceItIsReady) {
    std::promise<engine::AudioClipRef> tune;
    // Registered before the load, so the hub meets a clip that is known but has no sound yet.
    engine::AudioClips::RegisterPending("tune_hub", tune.get_future().share());
    ShellApp app;
    app.Load("GameStart1");
    auto* music = app.FindPath("Main Camera")->GetComponent<engine::AudioSource>();
    // Either state is right at this point: no audio source at all, or one that is not playing.
    EXPECT_TRUE(!music || !music->isPlaying());  // nothing to play yet, and no wait for it
    app.Seconds(0.2f);
    tune.set_value(engine::AudioClip::OfLength("tune_hub", 15));
    app.Seconds(0.1f);
    // Looked up again, because the source may have been added only after the tune was ready.
    music = app.FindPath("Main Camera")->GetComponent<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    // The clip registry is shared by the whole process, so the tune is removed before other tests
    // run.
    engine::AudioClips::Clear();
}
