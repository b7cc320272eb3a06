// The round's life: start screen, play, death, the advert request, the game-over screen,
// restarts and leaving for the hub.
#include "engine/core/Log.h"
#include "games/tumblor/SoundManager.h"
#include "games/tumblor/UIManager.h"
#include "shell/GlobalValue.h"
#include "tests/games/tumblor/DashFixture.h"

#include <algorithm>

namespace {

using Tumblor::GameManager;
using Tumblor::GameState;

// Walks through the round's states by pressing the real buttons and checks which objects show,
// which scene is loaded and what the static fields hold. Kill ends a round, and the game-over
// buttons can be pressed only after its screen's delay, hence the 1.1 second waits. A restart
// loads the scene anew, so the mode, the game count and the restart flag are carried across in
// GameManager's statics.
class Flow : public DashFixture {
protected:
    GameState State() { return Manager().State(); }
    // Looks for the name anywhere among the calls taken, so other calls made alongside do not
    // matter.
    bool Called(std::string_view method) {
        const auto calls = app.TakeMethods();
        return std::find(calls.begin(), calls.end(), method) != calls.end();
    }
};

TEST_F(Flow, TheStartScreenOffersTheModesAndAModeButtonStartsPlayAtOnce) {
    Open();
    EXPECT_EQ(State(), GameState::Prepare);
    for (const char* shown : {"Title", "Mode1Btn", "Mode2Btn", "Mode3Btn", "MenuButtons",
                              "BackmenuButton", "dailyRewardBtn"})
        EXPECT_TRUE(Shown(shown)) << shown;
    EXPECT_FALSE(Shown("score"));
    EXPECT_FALSE(Shown("ShopVideoBtn1"));  // the video switch is off
    // The daily reward, never taken yet, is due.
    EXPECT_EQ(app.FindPath("MainCanvas/dailyRewardBtn/Label")->GetComponent<engine::Text>()->text(),
              "免费奖励!");
    Press("MainCanvas/ModeButtons/Mode3Btn");
    EXPECT_EQ(State(), GameState::Playing);
    // Modes count from zero, so the third button gives 2.
    EXPECT_EQ(GameManager::gameMode, 2);
    EXPECT_TRUE(Shown("score"));
    for (const char* hidden :
         {"Title", "Mode1Btn", "MenuButtons", "BackmenuButton", "dailyRewardBtn"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
}

TEST_F(Flow, ADeathAsksForTheAdvertAndShowsTheGameOverScreenASecondLater) {
    Play("Mode1Btn");
    StopSpawning();
    // Clears what starting the round sent, so the advert request found below belongs to the death.
    app.TakeCalls();
    Kill();
    EXPECT_TRUE(Player().IsDie);
    EXPECT_EQ(State(), GameState::GameOver);
    EXPECT_EQ(GameManager::GameCount(), 1);
    EXPECT_TRUE(Called("show_Inter_Ad"));
    // The two waits bracket the delay: still hidden at 0.9 s, shown by 1.1 s.
    app.Seconds(0.9f);
    EXPECT_FALSE(Shown("GameOverUI"));
    app.Seconds(0.2f);
    for (const char* shown : {"GameOverUI", "Mode1Btn", "BackmenuButton", "MenuButtons", "score",
                              "RestartGame", "dailyRewardBtn"})
        EXPECT_TRUE(Shown(shown)) << shown;
    EXPECT_FALSE(Shown("Title"));
    EXPECT_FALSE(Shown("newBestScore"));  // no point scored
}

TEST_F(Flow, OnTheGameOverScreenAModeButtonRestartsInItsModeStraightIntoPlay) {
    Play("Mode1Btn");
    StopSpawning();
    Kill();
    app.Seconds(1.1f);
    Press("MainCanvas/ModeButtons/Mode2Btn");
    EXPECT_TRUE(GameManager::isRestart);
    app.Seconds(0.25f);
    // A fresh scene, already playing sheets: no start screen in between.
    EXPECT_EQ(GameManager::gameMode, 1);
    EXPECT_EQ(State(), GameState::Playing);
    // The fresh scene uses the flag up; left set, it would skip the start screen at the next load
    // too.
    EXPECT_FALSE(GameManager::isRestart);
    EXPECT_FALSE(Shown("Title"));
    // 7 is the dash target of the sheet mode, so the new round really runs in the mode chosen.
    EXPECT_FLOAT_EQ(Player().MileStoneList.front(), 7);
    // The restart button keeps the mode.
    StopSpawning();
    Kill();
    app.Seconds(1.1f);
    Press("MainCanvas/GameOverUI/RestartGame");
    app.Seconds(0.25f);
    EXPECT_EQ(GameManager::gameMode, 1);
    EXPECT_EQ(State(), GameState::Playing);
    // Two deaths with a reload between them: the count goes on and does not start over.
    EXPECT_EQ(GameManager::GameCount(), 2);
}

TEST_F(Flow, LeavingWhileARestartWaitsBringsTheStartScreenBackNextTime) {
    for (bool backKey : {false, true}) {
        Play("Mode1Btn");
        StopSpawning();
        Kill();
        app.Seconds(1.1f);
        Press("MainCanvas/GameOverUI/RestartGame");
        // The restart is still waiting here, and both ways out have to cancel it.
        if (backKey)
            app.Key(engine::KeyCode::Escape);
        else
            Press("MainCanvas/BackmenuButton");
        app.Frames(1);
        EXPECT_EQ(app.scene(), "GameStart1") << backKey;
        // Were the flag kept, the scene loaded next would go straight into play instead of to
        // Prepare.
        EXPECT_FALSE(GameManager::isRestart) << backKey;
        app.engine().LoadSceneNow("VRDN");
        app.Frames(1);
        EXPECT_EQ(State(), GameState::Prepare) << backKey;
        EXPECT_TRUE(Shown("Mode1Btn")) << backKey;
        // Only the first game's start screen offers the daily reward.
        EXPECT_FALSE(Shown("dailyRewardBtn")) << backKey;
    }
}

TEST_F(Flow, TheBackButtonDecidesOnTheHubBeforeItLetsTheSoundGo) {
    Open();
    // With this value the press leaves the scene as it is, so the sound must stay; with 2 it loads
    // GameStart2 and the sound goes.
    GlobalValue::UITpyeAppear(3);
    Press("MainCanvas/BackmenuButton");
    app.Frames(1);
    EXPECT_EQ(app.scene(), "VRDN");
    EXPECT_TRUE(Tumblor::SoundManager::Instance);  // the game stays, with its sound
    GlobalValue::UITpyeAppear(2);
    Press("MainCanvas/BackmenuButton");
    app.Frames(1);
    EXPECT_EQ(app.scene(), "GameStart2");
    EXPECT_FALSE(Tumblor::SoundManager::Instance);
}

TEST_F(Flow, TheServicesSurviveARestartAndTheFirstCopyStays) {
    Play("Mode1Btn");
    StopSpawning();
    // The address is kept from before the restart, so the later comparison tells the same object
    // from an equal new one.
    auto* sound = Tumblor::SoundManager::Instance.get();
    Kill();
    app.Seconds(1.1f);
    Press("MainCanvas/GameOverUI/RestartGame");
    app.Seconds(0.25f);
    EXPECT_EQ(Tumblor::SoundManager::Instance.get(), sound);
    int copies = 0;
    // Counts by name over all objects, so a second copy fails the test even when Instance still
    // points to the first.
    for (engine::GameObject* o : app.engine().AllObjects()) copies += o->name() == "SoundManager";
    EXPECT_EQ(copies, 1);
}

}  // namespace
