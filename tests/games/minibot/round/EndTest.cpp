// The round's clock, its two ends, the bonus copies and the ranking.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "games/minibot/AiManager.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/EliminationTextBehaviour.h"
#include "games/minibot/FollowTheCollidedPlayer.h"
#include "games/minibot/Global.h"
#include "games/minibot/NamePostion.h"
#include "games/minibot/TimeBehaviour.h"
#include "games/minibot/Winner.h"
#include "tests/games/minibot/round/ArenaFixture.h"

namespace {

using End = ArenaFixture;

TEST_F(End, TheClockShowsZeroForOneSecondThenTimeOutEndsTheRound) {
    StartRound();
    EXPECT_EQ(Text("TimeText"), "02:00");
    app.Seconds(1.05f);
    EXPECT_EQ(Text("TimeText"), "01:59");
    TimeBehaviour::timer = 1;
    app.TakeCalls();
    ASSERT_TRUE(app.RunUntil([&] { return Text("TimeText") == "00:00"; }, 2));
    app.Seconds(0.9f);
    EXPECT_FALSE(app.Find("WinImage")->activeSelf());
    app.Seconds(0.2f);
    EXPECT_TRUE(app.Find("WinImage")->activeSelf());
    EXPECT_TRUE(app.Find("TheWinner")->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    app.Frames(2);
    EXPECT_EQ(app.TakeMethods(), std::vector<std::string>{"show_Inter_Ad"});
    EXPECT_NE(Text("Panels/TheWinner/Text").find(" 游戏结束 \n  点击继续"), std::string::npos);
    // Only the continue button leads on: it opens the arena again, time running.
    app.Press("retryy");
    app.Frames(2);
    EXPECT_EQ(app.scene(), "QMTB");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(TimeBehaviour::timer, 120);
}

TEST_F(End, NumberTimeMakesBonusCopiesAtEachPlaceAndTheEndClearsIt) {
    struct Case {
        int stored;
        int copies;  // at each of the four places
    };
    for (const Case c : {Case{8, 8}, Case{0, 0}, Case{-3, 0}, Case{1000000, 50}}) {
        SCOPED_TRACE(c.stored);
        app.Load("QMTB");
        engine::Prefs::SetInt("NumberTime", c.stored);
        const size_t before = FreeMiniBots().size();
        StartRound();
        app.Frames(1);
        EXPECT_EQ(app.engine().FindObjectsOfType<AiManager>().front()->num, c.copies);
        EXPECT_EQ(FreeMiniBots().size(), before + static_cast<size_t>(4 * 5 * c.copies));
    }
    TimeBehaviour::timer = 0;
    Global::gamestart = false;
    app.Find("TheWinner")->SetActive(true);
    app.Frames(1);
    EXPECT_EQ(engine::Prefs::GetInt("NumberTime", -1), 0);
}

TEST_F(End, TheRankingOrderPutsTheMissingFirstThenComparesTrails) {
    using R = engine::Ref<engine::GameObject>;
    Control(1).NextSlot = 5;
    Control(2).NextSlot = 9;
    const R none;
    const R one(Character(1));
    const R two(Character(2));
    EXPECT_LT(Global::killedcomparaison(none, one), 0);
    EXPECT_GT(Global::killedcomparaison(one, none), 0);
    EXPECT_EQ(Global::killedcomparaison(none, none), 0);
    EXPECT_LT(Global::killedcomparaison(one, two), 0);
    EXPECT_EQ(Global::killedcomparaison(one, one), 0);
}

TEST_F(End, TheFirstLineLagsTheSortAndTheEndReadsTheLastPresentEntry) {
    Only({0, 1, 2});
    StartRound();
    Put(0, -30, -30);
    Put(1, 0, -30);
    Put(2, 30, -30);
    Feed(1, 8);
    Feed(2, 3);
    app.Seconds(6.5f);  // the intro shows the first line after 5 s, and a sort has run
    const std::string leader = Text("FirstText");
    const std::string lead = "1 - " + std::to_string(Control(1).NextSlot) + " - ";
    ASSERT_EQ(leader.rfind(lead, 0), 0u) << leader;
    // The leader leaves the field (an elimination does this): its line stays until the next
    // sort, which comes within 61 frames.
    TimeBehaviour::timer = 90;
    Control(2).NextSlot = Control(1).NextSlot + 1;
    const std::string next =
        "1 - " + std::to_string(Control(2).NextSlot + static_cast<int>(TrailOf(1).size())) + " - ";
    Touch(2, 1);
    ASSERT_EQ(app.Find("AI1"), nullptr);
    EXPECT_EQ(Text("FirstText"), leader);
    // The end reads past the gone entry to the last one that is there.
    EXPECT_EQ(Winner::LeaderName(), NamePostion::NameOf(Character(2)));
    ASSERT_TRUE(app.RunUntil([&] { return Text("FirstText") != leader; }, 61.0f / 60));
    EXPECT_EQ(Text("FirstText"), next + NamePostion::NameOf(Character(2)));
}

TEST_F(End, ThePlayersRankCountsFromElevenByItsPlaceInTheLastSort) {
    StartRound();
    Only({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (int k = 1; k <= 10; ++k) {
        Hold(k);
        Control(k).NextSlot = k < 4 ? 100 + k : 0;  // three bots ahead of the player
    }
    Control(0).NextSlot = 50;
    app.Frames(62);
    EliminationTextBehaviour::elimination = 2;
    TimeBehaviour::timer = 0;
    Global::gamestart = false;
    app.Find("TheWinner")->SetActive(true);
    app.Frames(1);
    EXPECT_EQ(Text("paiming"), "4");
    EXPECT_EQ(Text("taotai"), "2");
}

}  // namespace
