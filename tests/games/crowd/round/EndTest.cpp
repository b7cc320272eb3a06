// The round's ends: the clock and "T-UP!", the last group standing, the final ranking with the
// dead groups, the in-game lines as groups go, and the restart.
#include "engine/core/Engine.h"
#include "games/crowd/CityContent.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/GameTimer.h"
#include "games/crowd/OnScreenObjsCount.h"
#include "tests/games/crowd/CrowdFixture.h"

#include <algorithm>

namespace {

using EndTest = CrowdFixture;

GameTimer& Timer(CrowdFixture& f, engine::testing::Headless& app) {
    (void)f;
    return *app.Find("GameManager")->GetComponent<GameTimer>();
}

bool Called(const std::vector<std::string>& methods, const std::string& m) {
    return std::find(methods.begin(), methods.end(), m) != methods.end();
}

TEST(CrowdClock, ShowsMinutesAndSecondsWithTwoDigits) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case c : {Case{60, "01:00"}, Case{59.99f, "00:59"}, Case{9.5f, "00:09"},
                         Case{0.4f, "00:00"}, Case{125, "02:05"}})
        EXPECT_EQ(GameTimer::Format(c.seconds), c.text) << c.seconds;
}

TEST_F(EndTest, TheClockRunsDownToTimeUpAndTheRankedTimeOutPanel) {
    Play();
    app.Seconds(1.5f);
    EXPECT_EQ(TextAt("Canvas/InGame/TimeText"), "00:58");
    // Counts as the round leaves them: a dead group is ranked by its last count, and of two
    // equal counts the later group comes first.
    for (int k = 0; k < 10; ++k) Group(k).GroupCount = 0;
    Group(0).GroupCount = 2;
    Group(1).GroupCount = 5;
    Group(2).GroupCount = 5;
    Group(2).isDead = true;
    Manager().globalFollowersLimit = -1;
    Timer(*this, app).targetTime = 0.3f;
    app.TakeCalls();
    app.Seconds(0.4f);
    EXPECT_TRUE(GameManager::isGameEnded);
    EXPECT_FALSE(GameManager::isGameStarted);
    EXPECT_EQ(Timer(*this, app).text(), "T-UP!");
    EXPECT_TRUE(Called(app.TakeMethods(), "show_Inter_Ad"));
    EXPECT_TRUE(app.FindPath("Canvas/TimeOut")->activeSelf());
    EXPECT_FALSE(app.FindPath("Canvas/InGame")->activeSelf());
    EXPECT_EQ(TextAt("Canvas/TimeOut/Name1"), Group(2).LeaderName);
    EXPECT_EQ(TextAt("Canvas/TimeOut/Count1"), "5 人");
    EXPECT_EQ(TextAt("Canvas/TimeOut/Name2"), Group(1).LeaderName);
    EXPECT_EQ(TextAt("Canvas/TimeOut/Count3"), "2 人");
    EXPECT_EQ(TextAt("Canvas/TimeOut/Name4"), Group(9).LeaderName);
}

TEST_F(EndTest, TheLastGroupStandingEndsTheRoundAsByTimeOut) {
    Play();
    for (int k = 1; k < 10; ++k) Group(k).isDead = true;
    app.Seconds(1.1f);
    EXPECT_TRUE(GameManager::isGameEnded);
    EXPECT_TRUE(app.FindPath("Canvas/TimeOut")->activeSelf());
}

TEST_F(EndTest, InGameLinesFollowTheLivingGroupsAndClearAsTheyGo) {
    Play();
    for (int k = 0; k < 10; ++k) Group(k).GroupCount = k;
    app.Seconds(1.1f);
    EXPECT_EQ(TextAt("Canvas/InGame/Line1"), "#1 " + Group(9).LeaderName + "  9");
    EXPECT_EQ(TextAt("Canvas/InGame/Line3"), "#3 " + Group(7).LeaderName + "  7");
    EXPECT_EQ(TextAt("Canvas/InGame/KillsText"), "0");
    for (int k = 2; k < 10; ++k) Group(k).isDead = true;  // two groups left: 0 and 1
    app.Seconds(1.0f);
    EXPECT_EQ(TextAt("Canvas/InGame/Line2"), "#2 " + Group(0).LeaderName + "  0");
    EXPECT_EQ(TextAt("Canvas/InGame/Line3"), "");
}

TEST_F(EndTest, ARestartAsksTheHostAndComesBackToAFreshMenu) {
    Play();
    Timer(*this, app).targetTime = 0.1f;
    app.Seconds(0.3f);
    ASSERT_TRUE(app.FindPath("Canvas/TimeOut")->activeSelf());
    // What a reload destroys is never counted down: the count must start again at the entry.
    OnScreenObjsCount::ObjectCount = 1000;
    app.TakeCalls();
    app.Press("Restart");
    app.Frames(2);
    const auto calls = app.TakeMethods();
    EXPECT_TRUE(Called(calls, "get_Show_Video_Button"));
    EXPECT_TRUE(Called(calls, "get_Show_Cm_Button"));
    EXPECT_TRUE(app.FindPath("Canvas/Menu")->activeSelf());
    EXPECT_FALSE(GameManager::isGameEnded);
    EXPECT_EQ(Follower::TotalFollowersCount, city::kStreetFollowers);
    EXPECT_LT(OnScreenObjsCount::ObjectCount, 200);
}

}  // namespace
