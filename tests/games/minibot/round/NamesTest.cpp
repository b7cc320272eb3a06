// Names and the road round the round: the start screen, the name screen, the labels, the
// hub's way in, the back key, the bonus video and steering.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/GenerateNameForTopBoth.h"
#include "games/minibot/NamePostion.h"
#include "shell/RandomName1.h"
#include "tests/games/minibot/round/ArenaFixture.h"

namespace {

using Names = ArenaFixture;

// The start screen and the arena tag read different things until the round starts: the label and
// the input field already show 小天才 while the tag over character 0 still says "a". StartRound
// writes the shown name and WeHaveTheName into the prefs, and only then does the tag change.
TEST_F(Names, AFirstStartShowsTheDefaultNameWhileThePlayersTagShowsA) {
    app.Frames(1);
    EXPECT_EQ(Text("RandomNameText"), "小天才");
    EXPECT_EQ(app.Find("InputName")->GetComponent<engine::InputField>()->text(), "小天才");
    EXPECT_EQ(Text("NameLabels/PlayerName/Text"), "a");
    EXPECT_EQ(NamePostion::NameOf(Character(0)), "a");
    StartRound();
    EXPECT_EQ(engine::Prefs::GetString("Name"), "小天才");
    EXPECT_EQ(engine::Prefs::GetInt("WeHaveTheName"), 1);
    // The prefs are checked straight after the start, but the tag gets one more frame to pick the
    // name up.
    app.Frames(1);
    EXPECT_EQ(Text("NameLabels/PlayerName/Text"), "小天才");
}

// Two ways to a new name are followed in one run: first a drawn one, then a typed one that
// replaces it. The round is started only after both, so the stored name must be the later one, 小明.
TEST_F(Names, AChangedOrTypedNameIsWhatTheStartTapStores) {
    app.Press("ChangeName");
    app.Frames(1);
    const std::string drawn = Text("RandomNameText");
    // The press on ChangeName alone already stores the drawn name; no round has been started at
    // this point.
    EXPECT_EQ(engine::Prefs::GetString("Name"), drawn);
    const auto& list = RandomName1::instance->nameLists;
    // The search stops one short of the end, so the last entry of nameLists does not count as a
    // valid draw. find returns end() - 1 when nothing matches, which is why the result is compared
    // with that and not with end().
    EXPECT_NE(std::find(list.begin(), list.end() - 1, drawn), list.end() - 1);
    // A name typed into the field is kept: the end of the edit puts it on the label.
    app.Find("InputName")->GetComponent<engine::InputField>()->onEndEdit.Invoke("小明");
    EXPECT_EQ(Text("RandomNameText"), "小明");
    StartRound();
    EXPECT_EQ(engine::Prefs::GetString("Name"), "小明");
    // Starting the round also clears the start screen away: the start button, both name widgets
    // and the way back are inactive from here on.
    EXPECT_FALSE(app.Find("StartGame")->activeSelf());
    EXPECT_FALSE(app.Find("InputName")->activeSelf());
    EXPECT_FALSE(app.Find("RandomNameRow")->activeSelf());
    EXPECT_FALSE(app.Find("Back")->activeSelf());
}

TEST_F(Names, TheNameScreenStoresTheEditAndOpensTheArena) {
    // Both passes share one app, so the second begins with 阿飞 still stored. Expecting Player6042
    // afterwards therefore also shows that the edit replaced the old name and did not leave it
    // standing.
    for (const auto& [typed, stored] : {std::pair<std::string, std::string>{"阿飞", "阿飞"},
                                        std::pair<std::string, std::string>{"", "Player6042"}}) {
        app.Press("Rename");
        app.Frames(2);
        ASSERT_EQ(app.scene(), "GiveYourNameScreen");
        app.Find("InputName")->GetComponent<engine::InputField>()->onEndEdit.Invoke(typed);
        // Ending the edit is enough to leave the name screen; no further button is pressed before
        // the arena is expected back.
        app.Frames(2);
        EXPECT_EQ(app.scene(), "QMTB");
        EXPECT_EQ(engine::Prefs::GetString("Name"), stored);
        EXPECT_EQ(engine::Prefs::GetInt("WeHaveTheName"), 1);
        EXPECT_EQ(Text("RandomNameText"), stored);
    }
}

TEST_F(Names, BotTagsShowABuiltInNameAndGoBlankWhenTheBotIsGone) {
    app.Frames(2);
    engine::GameObject* tag = app.Find("BotName1");
    ASSERT_NE(tag, nullptr);
    // A copy, so the name can still be compared after the label has changed.
    const std::string name = tag->GetComponent<GenerateNameForTopBoth>()->TheNameTodisplay;
    const auto& group = GenerateNameForTopBoth::nameGroup;
    EXPECT_NE(std::find(group.begin(), group.end(), name), group.end());
    EXPECT_EQ(Text("NameLabels/BotName1/Text"), name);
    EXPECT_EQ(NamePostion::NameOf(Character(1)), name);
    // The label is looked up again after its bot is destroyed, so it has to outlive the bot and
    // show an empty text.
    app.engine().Destroy(Character(1));
    app.Frames(2);
    EXPECT_EQ(Text("NameLabels/BotName1/Text"), "");
}

TEST_F(Names, TheHubOpensTheArenaTheBackKeyDoesNothingAndBackReturns) {
    app.Load("GameStart1");
    app.Press("OnGame2");
    app.Frames(2);
    ASSERT_EQ(app.scene(), "QMTB");
    // Escape must leave the scene as it is, and the Back button pressed next must leave it. The
    // second half shows that the way out works and that only the key is ignored.
    app.Key(engine::KeyCode::Escape);
    app.Frames(2);
    EXPECT_EQ(app.scene(), "QMTB");
    app.Press("Back");
    app.Frames(2);
    EXPECT_EQ(app.scene(), "GameStart1");
}

TEST_F(Names, TheJoystickAppearsOnTheFrameOfTheTouchAndDrivesThePlayer) {
    Only({0});
    StartRound();
    const engine::Vector3 before = Character(0).transform().position();
    app.input().QueuePointerDown({540, 500});
    app.Frames(1);
    ControlScript& player = Control(0);
    ASSERT_TRUE(player.go);
    EXPECT_EQ(player.go->transform().position().x, 540);
    EXPECT_TRUE(player.go->GetComponentInChildren<engine::Joystick>()->isHeld());
    // The pointer moves 120 up from where it went down and is held there for 30 frames, during
    // which the player must gain more than 2 units in z.
    app.input().QueuePointerMove({540, 620});
    app.Frames(30);
    const engine::Vector3 after = Character(0).transform().position();
    EXPECT_GT(after.z - before.z, 2.0f);  // up the screen is ahead
    app.input().QueuePointerUp({540, 620});
    app.Frames(1);
    app.input().QueuePointerDown({300, 300});
    app.Frames(1);
    EXPECT_EQ(player.go->transform().position().x, 300);  // the same stick, moved
}

}  // namespace

// Separate from the arena fixture because the app needs other options. It loads no scene by
// itself, so the test does that first.
class VideoBonus : public ::testing::Test {
protected:
    static engine::testing::Headless::Options WithVideos() {
        engine::testing::Headless::Options o;
        o.host = engine::testing::HostKind::Auto;
        o.switches.video = 1;
        return o;
    }
    engine::testing::Headless app{WithVideos()};
};

TEST_F(VideoBonus, TheVideoButtonAsksForOrderFiveAndTheGrantAddsFourBonusCopies) {
    app.Load("QMTB");
    app.Frames(2);
    ASSERT_TRUE(app.HasButton("rewardBtnClick"));
    app.Press("rewardBtnClick");
    app.Frames(2);
    // This is the total and not a difference, so it holds only if no bonus copies were stored
    // before the press.
    EXPECT_EQ(engine::Prefs::GetInt("NumberTime"), 4);
}
