// The menu: the look chooser's wrap (arrows and keys, a stored index out of range), the name
// typed or drawn, and the buttons that reach the host and the hub.
#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/prefs/Prefs.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/Menu.h"
#include "games/crowd/PlayerMaterialChanger.h"
#include "shell/RandomName1.h"
#include "tests/games/crowd/CrowdFixture.h"

namespace {

using MenuTest = CrowdFixture;

// Plays the crowd game's menu headless through buttons, keys, typing and host messages, then
// checks the result in the live objects, in Prefs and in the texts on the canvas. What the menu
// reads as it loads is stored before app.Load, and Play() then carries the menu's choices into
// group 0, the player's. The chooser is looked up again at each call, so no reference is kept
// across a scene load.
PlayerMaterialChanger& Chooser() {
    return *engine::FindObjectOfType<PlayerMaterialChanger>();
}

TEST_F(MenuTest, TheLookWrapsOverTheBotGroupsOnly) {
    struct Step {
        const char* action;  // a button, or a key "q" / "e"
        int expected;
    };
    // The steps build on each other from the last look: 9, 1, 9, 1, 9, 8, 9. Index 0 is passed
    // over, since it is the player's own group and not a look to copy.
    Chooser().currentIndex = 9;
    app.Frames(1);
    for (const Step s : {Step{"Right", 1}, Step{"Left", 9}, Step{"e", 1}, Step{"q", 9},
                         Step{"q", 8}, Step{"Right", 9}}) {
        if (s.action[0] == 'q' || s.action[0] == 'e')
            app.Key(s.action[0] == 'q' ? engine::KeyCode::Q : engine::KeyCode::E);
        else
            app.Press(s.action);
        app.Frames(1);
        EXPECT_EQ(Chooser().currentIndex, s.expected) << s.action;
        EXPECT_EQ(engine::Prefs::GetInt("PlayerIndexMat"), s.expected);
        EXPECT_EQ(Group(0).leaderMaterial, Group(s.expected).leaderMaterial);
        // The player's colour is taken from the chosen leader's material, not from that group's
        // own groupColor.
        EXPECT_EQ(Group(0).groupColor, Group(s.expected).leaderMaterial->color);
    }
}

TEST_F(MenuTest, AStoredLookOutOfRangeWraps) {
    struct Case {
        int stored, shown;
    };
    // An index out of range goes to the opposite end and not to a remainder: 57 shows 1, where
    // wrapping over nine looks would give 3.
    for (const Case c : {Case{0, 9}, Case{-4, 9}, Case{57, 1}, Case{4, 4}}) {
        engine::Prefs::SetInt("PlayerIndexMat", c.stored);
        app.Load("Gameplay");
        EXPECT_EQ(Chooser().currentIndex, c.shown) << c.stored;
    }
}

TEST_F(MenuTest, ATypedNameIsStoredShortenedAndShownAsTyped) {
    app.Tap({540, 460});  // the name field
    app.automation().Type("<b>一二三四五六七八九十十一</b>");
    app.Frames(1);
    const std::string stored = engine::Prefs::GetString("帅帅的我");
    // Tags count like other characters: the three of "<b>" leave room for seven of the name.
    EXPECT_EQ(stored, "<b>一二三四五六七");  // ten code points
    EXPECT_EQ(TextAt("Canvas/Menu/RandomNameText"), stored);
    auto* label = app.FindPath("Canvas/Menu/RandomNameText")->GetComponent<engine::Text>();
    // The cut can leave a tag open, so the label must show it as plain text.
    EXPECT_FALSE(label->richText);
    Play();
    EXPECT_EQ(Group(0).LeaderName, stored);
}

TEST_F(MenuTest, ChangeNameDrawsFromTheSharedListButNeverItsLastEntry) {
    RandomName1* list = RandomName1::instance.get();
    ASSERT_NE(list, nullptr);
    // With the last entry left out, "甲" is the only possible draw, which makes the random pick
    // predictable.
    list->nameLists = {"甲", ""};
    app.Press("ChangeName");
    EXPECT_EQ(engine::Prefs::GetString("帅帅的我"), "甲");
    EXPECT_EQ(TextAt("Canvas/Menu/RandomNameText"), "甲");
    list->nameLists = {"乙"};  // under two entries: nothing to draw from
    app.Press("ChangeName");
    EXPECT_EQ(engine::Prefs::GetString("帅帅的我"), "甲");
}

TEST_F(MenuTest, AnEmptyStoredNameGivesThePlayerAnEmptyName) {
    Play();
    EXPECT_EQ(Group(0).LeaderName, "");
}

TEST_F(MenuTest, CdkeyOpensTheExchangeDialogAndItsCodeRaisesTheStoredFollowers) {
    // Empties the call log, because the check below expects the button's call and no other.
    app.TakeCalls();
    app.Press("Cdkey");
    EXPECT_EQ(app.TakeMethods(), (std::vector<std::string>{"show_Ex_Dialog"}));
    app.Post("GetEx_ID", "7");
    app.Frames(1);
    EXPECT_EQ(engine::Prefs::GetInt("followNum"), 7);
}

TEST_F(MenuTest, BackAndTheBackKeyReturnToTheStoredHub) {
    struct Case {
        int uiType;
        bool key;
        const char* scene;
    };
    // 1 and 2 each name a hub; 3 has none, and the game stays in Gameplay.
    for (const Case c : {Case{1, false, "GameStart1"}, Case{2, false, "GameStart2"},
                         Case{1, true, "GameStart1"}, Case{3, false, "Gameplay"}}) {
        engine::Prefs::SetInt("uiTpyeAppear", c.uiType);
        app.Load("Gameplay");
        app.TakeCalls();
        if (c.key)
            app.Key(engine::KeyCode::Escape);
        else
            app.Press("OnBack");
        app.Frames(2);
        EXPECT_EQ(app.scene(), c.scene) << c.uiType;
        const auto calls = app.TakeMethods();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "get_UI_Type");
    }
}

TEST_F(MenuTest, TheBackKeyDoesNothingDuringTheRound) {
    // With a hub stored, a back key that worked would change the scene and fail the test.
    engine::Prefs::SetInt("uiTpyeAppear", 1);
    Play();
    app.Key(engine::KeyCode::Escape);
    app.Frames(2);
    EXPECT_EQ(app.scene(), "Gameplay");
    EXPECT_TRUE(GameManager::isGameStarted);
}

}  // namespace
