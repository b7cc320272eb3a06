// The keeper scene's panels played headless: the menu's texts, the host's buttons and
// adverts, pause and tutorial time, the sound switch, the rating timer and the way back.
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/host/GameService.h"
#include "engine/input/KeyCode.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/keeper/CharacterHitManager.h"
#include "games/keeper/KeeperArt.h"
#include "games/keeper/Leaderboard.h"
#include "games/keeper/RateManager.h"
#include "games/keeper/RateUsPopup.h"
#include "shell/Service.h"
#include "tests/games/keeper/KeeperPlay.h"

#include <algorithm>

namespace keeper_test {
namespace {

// Plays the keeper scene's panels headless and checks them in three places: what is shown, what is
// stored in Prefs and which calls reached the host. A test first stores the values the scene reads
// on load, then opens the scene or starts a round, presses buttons by their action names and lets
// frames pass before it looks. The call log is shared and emptied by reading it, so tests clear it
// just before the press they examine. Service and the audio volume are static and outlast a scene
// load, which several tests depend on.
class KeeperMenus : public KeeperPlay {
protected:
    // Reports the hit directly instead of dropping an obstacle on the keeper, so the round ends at
    // a known moment. The wait gives the game over panel time to open, which PressOnPanel and the
    // checks after it need.
    void EndRound() {
        CharacterHitManager::instance->Hit();
        app.Seconds(1.1f);
    }
    // Presses a button on a panel that has just opened: its box pops in first.
    void PressOnPanel(std::string_view action) {
        app.Frames(12);
        app.Press(action);
    }
    // Taking the calls empties the whole log, so calls of other methods are lost here too. A
    // second CallsOf sees only what was called after the first, and two methods cannot be checked
    // one after the other from the same press.
    std::vector<engine::HostCall> CallsOf(std::string_view method) {
        std::vector<engine::HostCall> out;
        for (const engine::HostCall& c : app.TakeCalls())
            if (c.method == method) out.push_back(c);
        return out;
    }
};

TEST_F(KeeperMenus, TheMenuShowsTheBestInSizeFortyAndTheRoundsStarted) {
    app.prefs().SetInt("HIGHSCORE", 37);
    app.prefs().SetInt("NUMBEROFGAMES", 4);
    Open();
    app.Frames(1);
    EXPECT_EQ(TextAt("GUIs/MainMenuGUI/highscoreText"), "最高分  <size=40>37</size>");
    EXPECT_EQ(TextAt("GUIs/MainMenuGUI/gamesPlayedText"), "已玩局数  4");
    app.Press("OnPlayButtonClick");
    app.Frames(1);
    // The round is counted when it starts, not when it ends: 4 becomes 5 with the first obstacle
    // still to come.
    EXPECT_EQ(engine::Prefs::GetInt("NUMBEROFGAMES"), 5);
    EXPECT_EQ(State(), GameState::game);
    EXPECT_TRUE(Shown("GUIs/InGameGUI"));
    EXPECT_FALSE(Shown("GUIs/MainMenuGUI"));
}

TEST_F(KeeperMenus, DamagedStoredValuesLeaveTheGamePlayable) {
    // Each value is stored with a type other than the one the game reads, or names nothing it
    // knows. A mismatch counts as no value: the 3.5 points are read as 0, not cut to 3.
    app.prefs().SetString("HIGHSCORE", "lots");
    app.prefs().SetFloat("SPECIALPOINTS", 3.5f);
    app.prefs().SetInt("BOUGHTITEMS", 7);
    app.prefs().SetString("SHOPITEMTOUSE", "没有这个");
    StartRound();
    EXPECT_EQ(ScoreHandler::instance->highScore, 0);
    EXPECT_EQ(ScoreHandler::instance->specialPoints, 0);
    app.Seconds(1);
    EXPECT_EQ(State(), GameState::game);
}

TEST_F(KeeperMenus, TheHostsButtonsShowByTheirSwitchesAndAskForTheirOrders) {
    app.prefs().SetInt("videoAppear", 1);
    app.prefs().SetInt("commentAppear", 1);
    Open();
    app.TakeCalls();
    app.Press("CallVideo");
    ASSERT_EQ(CallsOf("show_Inter_Video_Ad").size(), 1u);
    // The order number tells which button asked for the advert: 1 from the main menu, 15 from the
    // shop. The reward that follows depends on it, so the two must stay distinct.
    EXPECT_EQ(Service::order_num1, 1);
    app.Press("CallComment");
    EXPECT_EQ(Service::order_num2, 1);
    app.Press("OnShopButtonClick");
    app.Frames(1);
    ASSERT_TRUE(Shown("GUIs/ShopGUI/ShopVideoBtn"));
    app.TakeCalls();
    app.Press("CallVideo");
    const auto calls = CallsOf("show_Inter_Video_Ad");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, std::vector<engine::HostArg>{15});
    // The live score keeper takes the grant, so its next change keeps it.
    const int before = ScoreHandler::instance->specialPoints;
    app.Post("GetVideoCallback", "true");
    app.Frames(1);
    // The grant must reach the score keeper in memory and not just the stored number.
    // IncreasePoint stores the total from memory, so if only Prefs had been raised by 5, the next
    // point would write before + 1 over it instead of before + 6.
    EXPECT_EQ(ScoreHandler::instance->specialPoints, before + 5);
    GameEventsCollection::instance->IncreasePoint(1);
    EXPECT_EQ(engine::Prefs::GetInt("SPECIALPOINTS"), before + 6);
}

TEST_F(KeeperMenus, RatingAndLikingOpenTheirPagesAndTheLeaderboardSignsIn) {
    Open();
    EXPECT_TRUE(Leaderboard::instance->isLogged) << "signed in on the next frame";
    app.TakeCalls();
    app.Press("OnRateButtonClick");
    auto pages = CallsOf("openURL");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(std::get<std::string>(pages[0].args.at(0)),
              RateManager::instance->androidAppStoreUrl);
    app.Press("LikePage");
    EXPECT_EQ(CallsOf("openURL").size(), 1u);
    // The like is recorded only after a delay of about two seconds, so the button is still there
    // right after the press.
    EXPECT_TRUE(Shown("GUIs/MainMenuGUI/LikeUsButton"));
    app.Seconds(2.1f);
    EXPECT_EQ(engine::Prefs::GetInt("FACEBOOKLIKED"), 1);
    EXPECT_FALSE(Shown("GUIs/MainMenuGUI/LikeUsButton")) << "liked: the button goes";
    // A refused sign-in is kept too.
    engine::GameService::SetRefuse(true);
    Open();
    app.Frames(1);
    EXPECT_FALSE(Leaderboard::instance->isLogged);
}

TEST_F(KeeperMenus, WithoutTheSwitchesTheHostsButtonsStayHidden) {
    Open();
    EXPECT_FALSE(Shown("GUIs/MainMenuGUI/VideoBtn"));
    EXPECT_FALSE(Shown("GUIs/MainMenuGUI/CommentBtn"));
    // A hidden button must also be out of reach for a press, not merely undrawn.
    EXPECT_FALSE(app.HasButton("CallVideo"));
}

TEST_F(KeeperMenus, EachGameOverAsksForAnAdvertUnlessThereIsNoHost) {
    app.prefs().SetInt("videoAppear", 1);
    StartRound();
    app.TakeCalls();
    EndRound();
    EXPECT_EQ(CallsOf("show_Inter_Ad").size(), 1u);
    EXPECT_TRUE(Shown("GUIs/GameOverGUI"));
    // The coin button asks for order 15 and then takes no more clicks.
    PressOnPanel("OnGetCoinButtonClick");
    EXPECT_EQ(Service::order_num1, 15);
    auto* coin = app.FindPath("GUIs/GameOverGUI/Box/GetCoinButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(coin->interactable);

    // The second round runs in the same test to show that the switch alone makes the difference:
    // the advert is left out, but the panel still opens.
    Service::noHost = true;
    StartRound();
    app.TakeCalls();
    EndRound();
    EXPECT_TRUE(CallsOf("show_Inter_Ad").empty());
    EXPECT_TRUE(Shown("GUIs/GameOverGUI"));
}

TEST_F(KeeperMenus, PauseGivesBackItsTimeScaleTheTutorialAlwaysOneAndHomeReloads) {
    StartRound();
    app.Press("OnPauseButtonClick");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Game time stands still while paused, yet frames go on, and the panel's box has to pop in on
    // those frames for this press to land.
    PressOnPanel("OnCloseButtonClick");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Shown("GUIs/PauseGUI"));

    app.Press("OnTutorialButtonClick");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(engine::Prefs::GetInt("TUTORIALSHOWN"), 1);
    PressOnPanel("OnCloseButtonClick");
    EXPECT_EQ(engine::Time::timeScale(), 1);

    app.Press("OnPauseButtonClick");
    PressOnPanel("onHomeButtonClick");
    app.Frames(1);
    // Home is pressed while time is stopped. Left at 0, the time scale would carry over and freeze
    // the reloaded scene.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(Shown("GUIs/MainMenuGUI"));
    EXPECT_EQ(State(), GameState::menu);
}

TEST_F(KeeperMenus, TheSoundButtonsSilenceTheAppUntilTurnedOnAgain) {
    StartRound();
    app.Press("OnPauseButtonClick");
    PressOnPanel("OnSoundButtonClick");
    app.Frames(1);
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_EQ(app.FindPath("GUIs/PauseGUI/Box/soundButton")->GetComponent<engine::Image>()->sprite,
              keeper::art::kIconSoundOff);
    // Leaves the paused round with the sound still off, then goes out to the hub, so the volume is
    // checked across two changes of scene.
    app.Press("onHomeButtonClick");
    app.Frames(2);
    app.Press("OnBackMainButtonClick");
    app.Frames(2);
    ASSERT_EQ(app.scene(), "GameStart1");
    EXPECT_EQ(engine::AudioListener::volume(), 0) << "the switch lasts for the app run";
    // The tutorial's button turns it on again.
    StartRound();
    app.Press("OnTutorialButtonClick");
    PressOnPanel("OnSoundButtonClick");
    app.Frames(1);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(KeeperMenus, TheRatingTimerCountsSecondsAndRestartsWhenNoRoundRuns) {
    // Starts three seconds short of the threshold of 180. The extra 0.05 in the waits puts each
    // check just past a whole second, clear of the tick itself.
    app.prefs().SetInt("POPUPSECONDS", 177);
    StartRound();
    app.Seconds(2.05f);
    EXPECT_EQ(engine::Prefs::GetInt("POPUPSECONDS"), 179);
    app.Seconds(3);
    // Three more seconds would make 182, but the count holds at 180 while a round is running and
    // drops to 0 once the hit ends it.
    EXPECT_EQ(engine::Prefs::GetInt("POPUPSECONDS"), 180) << "it waits for the round";
    CharacterHitManager::instance->Hit();
    app.Frames(2);
    EXPECT_EQ(engine::Prefs::GetInt("POPUPSECONDS"), 0);
    app.Seconds(1.05f);
    EXPECT_EQ(engine::Prefs::GetInt("POPUPSECONDS"), 1);
    // One timer for the app run, also across loads of the scene.
    Open();
    // The timer object survives loads, so a scene that brought its own each time would leave two
    // counting at double speed.
    EXPECT_EQ(engine::FindObjectsOfType<RateUsPopup>().size(), 1u);
}

TEST_F(KeeperMenus, TheRatingTimerAtItsThresholdInAnotherSceneStartsAgain) {
    // One tick brings the count to 180 in the hub, where there is no round to wait for, so it goes
    // straight back to 0 and counts on.
    app.prefs().SetInt("POPUPSECONDS", 179);
    Open();
    app.Press("OnBackMainButtonClick");
    app.Frames(2);
    ASSERT_EQ(app.scene(), "GameStart1");
    app.Seconds(1.1f);
    EXPECT_EQ(engine::Prefs::GetInt("POPUPSECONDS"), 0);
    app.Seconds(1.05f);
    EXPECT_EQ(engine::Prefs::GetInt("POPUPSECONDS"), 1);
}

TEST_F(KeeperMenus, ARatingStatusOtherThanRemindStopsTheTimer) {
    app.prefs().SetString("RATEPOPUPPREF", "RATED");
    Open();
    app.Seconds(2);
    // The key must be absent, not 0: a stopped timer writes nothing at all.
    EXPECT_FALSE(engine::Prefs::HasKey("POPUPSECONDS"));
}

TEST_F(KeeperMenus, ARoundAskedForAgainInOneVisitStartsOnAFreshLoad) {
    StartRound();
    EndRound();
    PressOnPanel("OnBallShopClick");
    app.Frames(1);
    // Play in the shop leads to the main menu, not into a round. The finished round's hit is still
    // set at this point, so the next start has to load the scene again before it can play.
    app.Press("onPlayButtonClick");
    app.Frames(1);
    ASSERT_TRUE(Shown("GUIs/MainMenuGUI"));
    app.Press("OnPlayButtonClick");
    app.Frames(3);
    EXPECT_EQ(State(), GameState::game);
    EXPECT_TRUE(Shown("ObstacleSpawner"));
    EXPECT_FALSE(CharacterHitManager::instance->hasBeenHit);
    // Two rounds were asked for and two are counted; the reload in between must not add a third.
    EXPECT_EQ(engine::Prefs::GetInt("NUMBEROFGAMES"), 2);
    // And the new round drops things.
    EXPECT_TRUE(app.RunUntil([] { return !engine::FindObjectsOfType<Obstacle>().empty(); }, 5));
}

TEST_F(KeeperMenus, BothPlayButtonsOfTheGameOverPanelLoadTheSceneAfresh) {
    // The panel has two play actions with separate names, and both must end on the menu of a new
    // scene instead of starting a round.
    for (const char* action : {"OnPlayButtonClick", "OnPlayGameButtonClick"}) {
        StartRound();
        EndRound();
        PressOnPanel(action);
        app.Frames(1);
        EXPECT_FALSE(CharacterHitManager::instance->hasBeenHit) << action << ": a fresh scene";
        EXPECT_TRUE(Shown("GUIs/MainMenuGUI"));
        EXPECT_FALSE(Shown("GUIs/GameOverGUI"));
        EXPECT_EQ(State(), GameState::menu);
    }
}

TEST_F(KeeperMenus, BackGoesToTheHubFromTheMenuAndReloadsFromTheGameOverPanel) {
    StartRound();
    EndRound();
    // The same key does two things in turn: over the game over panel it reloads the scene, and
    // from the menu that appears it leaves for the hub.
    app.Key(engine::KeyCode::Escape);
    app.Frames(1);
    EXPECT_EQ(app.scene(), "scene");
    EXPECT_TRUE(Shown("GUIs/MainMenuGUI"));
    app.Key(engine::KeyCode::Escape);
    app.Frames(1);
    EXPECT_EQ(app.scene(), "GameStart1");
}

}  // namespace
}  // namespace keeper_test
