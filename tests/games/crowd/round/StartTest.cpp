// Play: the player's starting followers (the stored extra ones, the bonus video, the crowd's
// room), the bot leaders' names and looks, the markers given out, and the spawns.
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "games/crowd/CityContent.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/Indicator.h"
#include "games/crowd/RandomName.h"
#include "games/crowd/TouchRotateSingle.h"
#include "tests/games/crowd/CrowdFixture.h"

#include <set>

namespace {

using StartTest = CrowdFixture;

// Followers standing within a few metres of the player right after Play are the ones it made.
int MadeAtThePlayer(CrowdFixture& f, engine::GameObject& player) {
    // The distance test is strict and uses positions at the time of the call, so this must run
    // right after Play, before people have moved.
    int n = 0;
    for (Follower* follower : engine::FindObjectsOfType<Follower>())
        if (engine::math::Distance(follower->transform().position(),
                                   player.transform().position()) < 3)
            ++n;
    (void)f;
    return n;
}

TEST_F(StartTest, PlayMakesTheStoredExtraFollowersAndTheyJoinThePlayer) {
    engine::Prefs::SetInt("followNum", 4);
    // Zeroed before Play so that the count around the player holds just the followers made for it.
    Manager().startingPeopleCount = 0;
    Play();
    EXPECT_EQ(MadeAtThePlayer(*this, Player()), Manager().PlayerFollowerCount + 4);
    // The first check counts by place, after the single frame of Play; half a second more lets the
    // new followers join, and the second check counts by membership.
    app.Seconds(0.5f);
    EXPECT_EQ(Group(0).GroupCount, Manager().PlayerFollowerCount + 4);
    EXPECT_EQ(engine::Prefs::GetInt("followNum"), 4);  // read, never lowered
}

TEST_F(StartTest, StartingFollowersStayWithinTheCrowdsRoom) {
    struct Case {
        int stored, expected;
    };
    const int base = Manager().PlayerFollowerCount;
    const int room = Manager().followerRoom;
    // The result is the base plus the stored number, held between base and room: -50 adds nothing,
    // 5 gives base + 5, 1000000 is cut to room, and room - base lands exactly on room.
    for (const Case c : {Case{-50, base}, Case{0, base}, Case{5, base + 5}, Case{1000000, room},
                         Case{room - base, room}}) {
        engine::Prefs::SetInt("followNum", c.stored);
        EXPECT_EQ(Manager().StartingFollowers(), c.expected) << c.stored;
        // Only the result is held in range; the stored number stays as written, even when negative
        // or too large.
        EXPECT_EQ(engine::Prefs::GetInt("followNum"), c.stored);
    }
}

TEST_F(StartTest, TheBonusVideoGivesTwoMoreStartingFollowers) {
    const int before = Manager().PlayerFollowerCount;
    engine::Prefs::SetInt("videoAppear", 1);
    // SetUp has already loaded the scene once, so the switch is stored first and the scene loaded
    // again to pick it up.
    app.Load("Gameplay");  // the video button shows by the stored switch
    ASSERT_TRUE(app.HasButton("VideoBtnPress"));
    // Empties the calls recorded while loading, so that the last one below comes from the press.
    app.TakeCalls();
    app.Press("VideoBtnPress");
    const auto calls = app.TakeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().method, "show_Inter_Video_Ad");
    // The press only asks for the video. The two followers are checked after the host's answer has
    // been posted and a frame has run.
    app.Post("GetVideoCallback", "true");
    app.Frames(1);
    EXPECT_EQ(Manager().PlayerFollowerCount, before + 2);
    Manager().startingPeopleCount = 0;
    Play();
    EXPECT_EQ(MadeAtThePlayer(*this, Player()), before + 2);
}

TEST_F(StartTest, PlayAsksTheHostAgainAndShowsTheInGamePanel) {
    // Drops what loading recorded, since the comparison below is exact: these two calls, in this
    // order, and nothing else.
    app.TakeCalls();
    Play();
    EXPECT_EQ(app.TakeMethods(),
              (std::vector<std::string>{"get_Show_Video_Button", "get_Show_Cm_Button"}));
    EXPECT_FALSE(app.FindPath("Canvas/Menu")->activeSelf());
    EXPECT_TRUE(app.FindPath("Canvas/InGame")->activeSelf());
    EXPECT_TRUE(GameManager::isGameStarted);
}

TEST_F(StartTest, EveryGroupWearsItsOwnLookAndThePlayersIsNeverABots) {
    engine::Prefs::SetInt("PlayerIndexMat", 3);
    app.Load("Gameplay");
    // Read before the frame that hands this look to group 0, and kept because after Play no bot
    // group wears it any more.
    const auto chosen = Group(3).leaderMaterial;
    app.Frames(1);
    EXPECT_EQ(Group(0).leaderMaterial, chosen);
    Play();
    // The set compares materials by address, so two groups sharing one would leave 9 entries
    // instead of 10.
    std::set<const engine::Material*> looks;
    for (int k = 0; k < 10; ++k) looks.insert(Group(k).leaderMaterial.get());
    EXPECT_EQ(looks.size(), 10u);  // the fill look stands in for the one the player took
    EXPECT_TRUE(looks.count(Manager().fillMaterial.get()));
    for (int k = 1; k < 10; ++k) EXPECT_NE(Group(k).leaderMaterial, chosen) << k;
}

TEST_F(StartTest, MarkerKShowsGroupK) {
    Play();
    for (int k = 0; k < 10; ++k) {
        Indicator* marker = Group(k).indicatorInstance.get();
        // Fatal, because the next checks go through the pointer.
        ASSERT_NE(marker, nullptr) << k;
        EXPECT_EQ(marker->gameObject().name(), "Indicator " + std::to_string(k));
        // Addresses are compared: the marker must point at the manager's own group, not at an
        // equal copy.
        EXPECT_EQ(marker->data.get(), &Group(k));
        EXPECT_TRUE(marker->gameObject().activeSelf());
    }
    EXPECT_EQ(TextAt("Indicators/Indicator 4/Stational/Name"), Group(4).LeaderName);
    EXPECT_EQ(LeaderOf(4).name(), "Leader 4");
}

TEST_F(StartTest, LeadersDrawNamesAndADrawnNameAlreadyTakenIsNotUsedTwice) {
    // With one name in the list every draw gives the same one: group 1 takes it, and group 2 finds
    // it taken and keeps the name it had before Play.
    RandomName::names = {"同名"};
    RandomName::nameRandom = true;
    const std::string second = Group(2).LeaderName;
    Play();
    EXPECT_EQ(Group(1).LeaderName, "同名");
    EXPECT_EQ(Group(2).LeaderName, second);
}

TEST_F(StartTest, WithoutNamesTheGroupsKeepTheirOwn) {
    // Has to come after SetUp, because loading the scene fills the list.
    RandomName::Reset();
    std::vector<std::string> before;
    for (int k = 0; k < 10; ++k) before.push_back(Group(k).LeaderName);
    EXPECT_EQ(RandomName::getRandomName(), "");
    Play();
    // Starts at 1 because group 0 is the player's; only the bot groups draw names.
    for (int k = 1; k < 10; ++k) EXPECT_EQ(Group(k).LeaderName, before[static_cast<size_t>(k)]);
}

TEST(CrowdNames, TheNameListSplitsOnCrLfOnly) {
    // Three separators, two of them back to back, still give three names: empty pieces are
    // dropped. Below, a lone line feed stays inside its name, and a separator at the end adds no
    // empty name.
    EXPECT_EQ(RandomName::SplitCrLf("甲\r\n乙\r\n\r\n丙"),
              (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_EQ(RandomName::SplitCrLf("甲\n乙\r\n"), (std::vector<std::string>{"甲\n乙"}));
    EXPECT_TRUE(RandomName::SplitCrLf("").empty());
}

TEST_F(StartTest, TheShippedNameListHoldsOverAHundredNames) {
    EXPECT_GE(RandomName::names.size(), 100u);
    // A line feed inside a name would mean that the list has lines ending without a carriage
    // return, which the splitter does not part.
    for (const std::string& name : RandomName::names) EXPECT_EQ(name.find('\n'), std::string::npos);
}

TEST_F(StartTest, TwoSpawnAttemptsEveryHalfSecondAfterTwoSeconds) {
    // High enough that the limit plays no part and only the timing is measured.
    Manager().globalFollowersLimit = 1000;
    Play();
    const int started = Follower::TotalFollowersCount;
    // Pairs are due at 2.0, 2.5 and 3.0 s. The checks at 1.9, 2.1 and 3.1 s keep a tenth of a
    // second away from those moments, more than the one frame Play has already run.
    app.Seconds(1.9f);
    EXPECT_EQ(Follower::TotalFollowersCount, started);
    app.Seconds(0.2f);  // 2.1 s: the first pair
    EXPECT_EQ(Follower::TotalFollowersCount, started + 2);
    app.Seconds(1.0f);  // 3.1 s: two more pairs
    EXPECT_EQ(Follower::TotalFollowersCount, started + 6);
}

TEST_F(StartTest, NoSpawnOnceMoreThanTheLimitHaveStarted) {
    Play();
    Manager().globalFollowersLimit = 15;
    // The total is set by hand, since the limit is compared with this counter and not with the
    // people in the scene.
    Follower::TotalFollowersCount = 16;
    const size_t before = engine::FindObjectsOfType<Follower>().size();
    Manager().CreateFollowers();
    app.Frames(1);
    EXPECT_EQ(engine::FindObjectsOfType<Follower>().size(), before);
    // The comparison is strict: 16 is more than 15 and makes no one, while 15 is not and still
    // makes one. Only a few frames run, far short of the 2 s when timed spawns begin, so the new
    // follower comes from this call.
    Follower::TotalFollowersCount = 15;
    Manager().CreateFollowers();
    app.Frames(1);
    EXPECT_EQ(engine::FindObjectsOfType<Follower>().size(), before + 1);
}

}  // namespace

namespace {

TEST_F(StartTest, ThePlayerRunsThroughTheStreetsButNotOffTheTown) {
    Play();
    engine::GameObject& player = Player();
    // Three metres inside the edge and heading for it: the short run shows that the player moves,
    // the longer one that the edge holds it. The height check then shows that it neither climbed
    // nor fell.
    player.transform().setPosition({0, 0, city::kHalf - 3});  // the ring road, facing north
    player.transform().setRotation(engine::math::Euler(0, 0, 0));
    const float before = player.transform().position().z;
    app.Seconds(0.2f);
    EXPECT_GT(player.transform().position().z, before);  // it runs
    app.Seconds(2);
    EXPECT_LT(player.transform().position().z, city::kHalf);
    EXPECT_NEAR(player.transform().position().y, 0, 1e-4f);
}

}  // namespace

namespace {

// A scene missing its nodes and half its markers still plays: nothing to place leaders or new
// people on, so none come, and the groups without a marker go unmarked.
TEST_F(StartTest, WithoutNodesOrMarkersTheRoundGoesOn) {
    engine::GameObject& nodes = *app.Find("AllNodes");
    // Destroying at once shrinks the child count, so index 0 is the next child each time and the
    // loop ends. A destroy put off to the end of the frame would leave it looping.
    while (nodes.transform().childCount() > 0)
        engine::DestroyImmediate(nodes.transform().GetChild(0).gameObject());
    nodes.SetActive(false);
    nodes.SetActive(true);  // collects again: none
    for (int k = 5; k < 10; ++k)
        engine::DestroyImmediate(*app.FindPath("Indicators/Indicator " + std::to_string(k)));
    // Counted before Play, so the only growth allowed is the player's own starting followers.
    const size_t people = engine::FindObjectsOfType<Follower>().size();
    Play();
    // Runs past the 2 s mark, when spawns would otherwise have begun.
    app.Seconds(3);
    EXPECT_TRUE(GameManager::isGameStarted);
    EXPECT_EQ(app.Find("Leader 1"), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<Follower>().size(),
              people + static_cast<size_t>(Manager().PlayerFollowerCount));
    // Markers 5 to 9 were destroyed, so group 4 is the last with a marker and group 5 the first
    // without.
    EXPECT_TRUE(Group(4).indicatorInstance);
    EXPECT_FALSE(Group(5).indicatorInstance);
}

}  // namespace

namespace {

// The pad's knob follows a drag anywhere on the screen, at most its travel off the middle, and
// goes back to the middle when the pointer lets go; the heading stays.
TEST_F(StartTest, ThePadsKnobFollowsTheDragAndComesBackOnRelease) {
    Play();
    auto& knob = engine::RectTransform::Of(*app.FindPath("Canvas/InGame/PadKnob"));
    const engine::Vector2 home = knob.anchoredPosition();
    // The drag is measured from where the pointer goes down, not from the knob, so this point can
    // be anywhere on the screen.
    const engine::Vector2 start{300, 500};
    app.input().QueuePointerDown(start);
    app.Frames(1);
    app.input().QueuePointerMove(start + engine::Vector2{14, 0});  // half the full drag
    app.Frames(2);
    // The knob travels 80 at most, so half the drag gives 40.
    EXPECT_NEAR(knob.anchoredPosition().x - home.x, 40, 2);
    app.input().QueuePointerMove(start + engine::Vector2{0, 300});  // far past the full drag
    app.Frames(2);
    // Sideways is back to zero because the knob follows the current offset from the start and does
    // not add up moves; upwards, 300 pixels are cut to the full 80.
    EXPECT_NEAR(knob.anchoredPosition().x - home.x, 0, 0.5f);
    EXPECT_NEAR(knob.anchoredPosition().y - home.y, 80, 0.5f);
    app.input().QueuePointerUp(start + engine::Vector2{0, 300});
    app.Frames(2);
    EXPECT_NEAR(knob.anchoredPosition().x, home.x, 0.01f);
    EXPECT_NEAR(knob.anchoredPosition().y, home.y, 0.01f);
    // The last drag went straight up, which is a heading along z, and letting go does not clear
    // it.
    EXPECT_GT(TouchRotateSingle::eulerRotation.z, 0.99f);
}

}  // namespace
