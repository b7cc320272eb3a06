// The level scenes' interface played headless: the floating name tags, the head-up display
// across levels, the lose panel, the win panel's ranking and its revive button. Characters are
// knocked out the way the round does it: dropped below the arena with a hitter on record.
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/snowball/AIBehaviour.h"
#include "games/snowball/KGlobal.h"
#include "games/snowball/OurPlayerMovement.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::GameObject;
using engine::testing::Headless;

// A name with a slash is looked up as a path, which tells apart objects that share a name, such as
// the Name under each row of the win panel. A missing object or text comes back as a marker in
// angle brackets, so a failed comparison prints what was absent instead of crashing.
std::string TextOf(Headless& app, std::string_view name) {
    GameObject* o = name.find('/') == std::string_view::npos ? app.Find(name) : app.FindPath(name);
    if (!o) return "<missing " + std::string(name) + ">";
    auto* text = o->GetComponentInChildren<engine::Text>(true);
    return text ? text->text() : "<no text>";
}

// A level after its round has counted the bots (the win check is on from then).
struct Level {
    Headless app;
    // The name is stored before the scene loads, so the level starts with it; an empty argument
    // leaves the preference untouched. The 0.6 s run past the half second after which the round
    // counts its bots.
    explicit Level(std::string_view playerName = {}) {
        if (!playerName.empty()) engine::Prefs::SetString("KName", playerName);
        app.Load("s1");
        app.Seconds(0.6f);
    }
    KGlobal& global() { return *app.Find("GameManager")->GetComponent<KGlobal>(); }
    // Counts from 0 while the tags count from 1, so bot(3) goes with BotName4. Winning reorders AI
    // by knock-outs, so an index means the same bot only until the last one is out.
    GameObject& bot(int i) { return *global().AI.at(static_cast<size_t>(i)); }
    GameObject& player() { return *engine::FindWithTag("Player"); }
    // A character's shown name is the object name of its first child, so the anchor has to stay
    // child 0.
    static std::string AnchorName(GameObject& character) {
        return character.transform().GetChild(0).gameObject().name();
    }
};

// Drops a character below the knock-out depth, as a push over the edge would, with `by` as its
// last hitter.
void KnockOut(GameObject& character, GameObject* by) {
    if (auto* ai = character.GetComponent<AIBehaviour>()) {
        ai->WhoShootedMe = by;
        // With the agent off, the position written below is not contested by its steering.
        if (auto* agent = character.GetComponent<engine::NavMeshAgent>()) agent->setEnabled(false);
    } else if (auto* movement = character.GetComponent<OurPlayerMovement>()) {
        // The player keeps its hitter in its own component. A null hitter is allowed and reads as
        // the player's own doing on the lose panel.
        movement->WhoShootedMe = by;
    }
    engine::Vector3 at = character.transform().position();
    // Only the height changes. The round notices it in a later frame, so callers run frames until
    // the result they wait for shows.
    at.y = -8;
    character.transform().setPosition(at);
    // The body holds a position of its own; setting both keeps them in agreement before the next
    // physics step.
    if (auto* body = character.GetComponent<engine::Rigidbody>()) body->setPosition(at);
}

TEST(ArenaLabels, EveryAnchorCarriesTheNameItsTagShows) {
    Level level("雪地飞侠");
    EXPECT_EQ(TextOf(level.app, "PlayerName"), "雪地飞侠");
    EXPECT_EQ(Level::AnchorName(level.player()), "雪地飞侠");
    for (int i = 0; i < 10; ++i) {
        std::string tag = "BotName";
        tag += std::to_string(i + 1);
        // Bot names are not fixed by the test, so each tag is compared with its bot's anchor
        // instead of a literal.
        const std::string shown = TextOf(level.app, tag);
        EXPECT_FALSE(shown.empty()) << tag;
        EXPECT_EQ(Level::AnchorName(level.bot(i)), shown) << tag;
    }
}

TEST(ArenaLabels, ANameWithMarkupIsShownAsTyped) {
    Level level("<size=200>大</size>");
    // Reads displayedText, where TextOf reads text(), because the point is what gets drawn: the
    // size tag must come out as plain characters.
    auto* text = level.app.FindPath("NameLabels/PlayerName/Text")->GetComponent<engine::Text>();
    EXPECT_EQ(text->displayedText(), "<size=200>大</size>");
}

// Stands a bot, held still, where its name anchor shows at the screen pixel `screen`.
void StandUnder(GameObject& bot, engine::Vector2 screen) {
    bot.GetComponent<AIBehaviour>()->walk = true;
    bot.GetComponent<engine::NavMeshAgent>()->setEnabled(false);
    const float anchorHeight = bot.transform().GetChild(0).localPosition().y;
    const engine::Ray ray = engine::Camera::main()->ScreenPointToRay(screen);
    // Solves for the distance at which the ray reaches the anchor's height: from a height of 30
    // with direction.y of -0.8 and an anchor at 2, it is (2 - 30) / -0.8 = 35. Lowering the point
    // by anchorHeight then puts the feet at height 0. The local height serves as a world height,
    // which holds for a bot at scale 1.
    engine::Vector3 at = ray.GetPoint((anchorHeight - ray.origin.y) / ray.direction.y);
    at.y -= anchorHeight;
    auto* body = bot.GetComponent<engine::Rigidbody>();
    // Kinematic, so gravity and pushes leave the bot in place while frames run.
    body->setIsKinematic(true);
    body->setPosition(at);
    bot.transform().setPosition(at);
}

bool Overlap(engine::Vector2 a, engine::Vector2 aSize, engine::Vector2 b, engine::Vector2 bSize) {
    // Both boxes are given by centre and full size. Widths of 200 and 100 give a reach of 150, and
    // centres exactly 150 apart only touch, which does not count as overlap.
    const engine::Vector2 reach = (aSize + bSize) * 0.5f;
    return std::abs(a.x - b.x) < reach.x && std::abs(a.y - b.y) < reach.y;
}

TEST(ArenaLabels, TagsStayWholeOnTheScreenAndOffTheHudAndOffScreenOnesAreNotDrawn) {
    Level level;
    const engine::ViewRect view = engine::Camera::main()->pixelRect();
    // Anchors at the edges, under the level ribbon and the counter card, where the nearest way
    // off the ribbon leads onto the card, and one in the open (the last).
    const engine::Vector2 anchors[] = {{10, 900},   {1075, 700}, {540, 1915}, {250, 1600},
                                       {120, 1700}, {560, 1770}, {390, 1720}, {540, 900}};
    for (size_t i = 0; i < std::size(anchors); ++i)
        StandUnder(level.bot(static_cast<int>(i)), anchors[i]);
    // All eight bots are placed first, then a single frame moves their tags.
    level.app.Frames(1);
    const GameObject* hud = level.app.Find("HUD");
    for (size_t i = 0; i < std::size(anchors); ++i) {
        const auto* tag = level.app.Find("BotName" + std::to_string(i + 1))
                              ->GetComponent<engine::RectTransform>();
        const engine::Vector2 at{tag->transform().position().x, tag->transform().position().y};
        // The position is taken as the tag's centre, so half its size has to fit on either side.
        const engine::Vector2 half = tag->sizeDelta() * 0.5f;
        EXPECT_GE(at.x - half.x, 0) << i;
        EXPECT_LE(at.x + half.x, view.width) << i;
        EXPECT_GE(at.y - half.y, 0) << i;
        EXPECT_LE(at.y + half.y, view.height) << i;
        for (const char* plaque : {"LevelRibbon", "Counters"}) {
            const auto* box =
                hud->transform().Find(plaque)->gameObject().GetComponent<engine::RectTransform>();
            const engine::Vector2 centre{box->transform().position().x,
                                         box->transform().position().y};
            EXPECT_FALSE(Overlap(at, tag->sizeDelta(), centre, box->sizeDelta()))
                << i << " under " << plaque;
        }
    }
    // In the open a tag sits straight above its anchor.
    const auto& open = level.app.Find("BotName8")->transform().position();
    EXPECT_NEAR(open.x, 540, 1);
    // The last anchor is at (540, 900), and its tag belongs 70 pixels higher, at 970.
    EXPECT_NEAR(open.y, 970, 1);

    // Off the screen a character has no tag; back on it, it has.
    StandUnder(level.bot(8), {-200, 900});
    level.app.Frames(1);
    // The tag object can still be found when its character is off the screen; what changes is
    // whether its graphic is enabled.
    EXPECT_FALSE(level.app.Find("BotName9")->GetComponent<engine::Graphic>()->enabled());
    StandUnder(level.bot(8), {300, 900});
    level.app.Frames(1);
    EXPECT_TRUE(level.app.Find("BotName9")->GetComponent<engine::Graphic>()->enabled());
}

// Switches the text resources to a scratch folder for one test.
struct AssetDir {
    // Initialised before the constructor's body runs, so it holds the old folder. The destructor
    // puts that back even when a test returns early.
    std::filesystem::path saved = engine::Resources::assetDir();
    explicit AssetDir(const std::filesystem::path& dir) { engine::Resources::SetAssetDir(dir); }
    ~AssetDir() { engine::Resources::SetAssetDir(saved); }
};

TEST(ArenaLabels, ABotNeverGetsTheEmptyPieceAfterTheListsLastLineFeed) {
    const std::filesystem::path dir = std::filesystem::path(ARCADE_TEST_TMP) / "snowball-names";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // level loads. Split at the line feed, it gives one name and one empty piece.
    std::ofstream(dir / "OurListOfNames.txt") << "冰雪大侠\n";
    // Has to come before the level, whose constructor loads the scene. It is also destroyed after
    // it, so the folder stays switched for the level's whole life.
    AssetDir assets(dir);
    Level level;
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(TextOf(level.app, "BotName" + std::to_string(i)), "冰雪大侠") << i;
}

TEST(ArenaLabels, ABotTagWhoseAnchorIsGoneShowsNothing) {
    Level level;
    engine::Destroy(level.bot(0).transform().GetChild(0).gameObject());
    // Gives the destruction and then the tag's update time to take place.
    level.app.Frames(2);
    EXPECT_EQ(TextOf(level.app, "BotName1"), "");
    EXPECT_NE(TextOf(level.app, "BotName2"), "");
}

TEST(ArenaLabels, AKnockedOutBotKeepsItsNameButItsTagIsNotDrawn) {
    Level level;
    GameObject& bot = level.bot(3);
    const std::string name = Level::AnchorName(bot);
    KnockOut(bot, &level.player());
    // The bot is deactivated, not destroyed, which is why its anchor can still be read below.
    ASSERT_TRUE(level.app.RunUntil([&] { return !bot.activeSelf(); }, 1));
    level.app.Frames(1);
    EXPECT_EQ(Level::AnchorName(bot), name);
    EXPECT_FALSE(level.app.Find("BotName4")->GetComponent<engine::Graphic>()->enabled());
}

TEST(ArenaHud, TheCountersFollowTheRound) {
    Level level;
    KnockOut(level.bot(0), &level.player());
    // Another bot is the hitter here, so the total reaches 2 while the player's own count stays at
    // 1.
    KnockOut(level.bot(1), &level.bot(2));
    ASSERT_TRUE(level.app.RunUntil([] { return KGlobal::KillsNumber == 2; }, 1));
    level.app.Frames(1);
    EXPECT_EQ(TextOf(level.app, "AllKillsText"), "           总淘汰 : 2");
    EXPECT_EQ(TextOf(level.app, "PlayerKillsText"), "           已击败 : 1");
    EXPECT_EQ(TextOf(level.app, "ReviveText"), "             复活机会 : 0");
}

TEST(LosePanel, ShowsTheKnockOutsTheHitterAndThePlace) {
    Level level;
    GameObject& player = level.player();
    for (int i = 0; i < 4; ++i) KnockOut(level.bot(i), &player);
    for (int i = 4; i < 7; ++i) KnockOut(level.bot(i), &level.bot(9));
    // Waits for all seven before the player falls, so the place is worked out from a settled
    // count.
    ASSERT_TRUE(level.app.RunUntil([] { return KGlobal::KillsNumber == 7; }, 1));
    const std::string hitter = Level::AnchorName(level.bot(9));
    KnockOut(player, &level.bot(9));
    ASSERT_TRUE(level.app.RunUntil([&] { return level.app.Find("lose")->activeSelf(); }, 1));
    level.app.Frames(1);
    EXPECT_EQ(TextOf(level.app, "Panels/lose/KillsText"), "击败：4");
    // Seven of ten bots are out and three remain, so the player comes after them: 10 - 7 + 1 = 4.
    EXPECT_EQ(TextOf(level.app, "RankText"), "第4名");
    EXPECT_EQ(TextOf(level.app, "ByKillText"), "被【" + hitter + "】击败");
}

TEST(WinPanel, ThePlayerComesFirstThenTheBotsWithTheMostKnockOuts) {
    Level level("雪地飞侠");
    // Equal counts keep their array order in the sort, so of bots 1 and 3 (one each) the later
    // ranks higher.
    const int kills[10] = {1, 3, 1, 0, 0, 2, 0, 0, 0, 0};
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) {
        level.bot(i).GetComponent<AIBehaviour>()->killnumber = kills[i];
        // Names are kept by original index, because the win reorders the array they are read from.
        names.push_back(Level::AnchorName(level.bot(i)));
    }
    // With the player as every hitter, the counts set above stay as they are and the player ends
    // on 10.
    for (int i = 0; i < 10; ++i) KnockOut(level.bot(i), &level.player());
    ASSERT_TRUE(level.app.RunUntil([&] { return level.app.Find("WinGameUI")->activeSelf(); }, 1));
    level.app.Frames(1);
    EXPECT_EQ(TextOf(level.app, "Panels/WinGameUI/Row1/Name"), "雪地飞侠");
    EXPECT_EQ(TextOf(level.app, "Panels/WinGameUI/Row1/Kills"), "击败:10");
    const std::vector<std::pair<int, std::string>> rows = {
        {1, "击败:3"}, {5, "击败:2"}, {2, "击败:1"}, {0, "击败:1"}};
    for (size_t r = 0; r < rows.size(); ++r) {
        // Row1 is the player's, so the first entry of rows belongs to Row2.
        const std::string row = "Panels/WinGameUI/Row" + std::to_string(r + 2);
        EXPECT_EQ(TextOf(level.app, row + "/Name"), names[static_cast<size_t>(rows[r].first)]) << r;
        EXPECT_EQ(TextOf(level.app, row + "/Kills"), rows[r].second) << r;
    }
}

// Wins the level being played: every bot out.
void Win(Headless& app) {
    // A freshly loaded level needs this wait, as the win check starts only once the bots are
    // counted.
    app.Seconds(0.6f);
    auto* global = app.Find("GameManager")->GetComponent<KGlobal>();
    for (auto& bot : global->AI) KnockOut(*bot, engine::FindWithTag("Player"));
    // ASSERT_TRUE returns from the function it stands in, so this helper has to stay void.
    ASSERT_TRUE(app.RunUntil([&] { return app.Find("WinGameUI")->activeSelf(); }, 1));
}

bool IsLevel(const std::string& scene) {
    // Accepts "s1" to "s7"; "s8", "s10" and "EnterName" are refused.
    return scene.size() == 2 && scene[0] == 's' && scene[1] >= '1' && scene[1] <= '7';
}

TEST(ArenaRun, TheLevelCountsUpOnAWinAndARevivePassesOnUntilTheNameScreen) {
    Headless app;
    // Without this preference the win panel hides its revive button.
    engine::Prefs::SetInt("videoAppear", 1);
    app.Load("EnterName");
    app.Press("PlayB");
    ASSERT_TRUE(app.RunUntil([&] { return IsLevel(app.scene()); }, 1));
    app.Frames(1);
    EXPECT_EQ(TextOf(app, "LevelText"), "第 1 关");
    Win(app);

    app.TakeCalls();
    app.Press("OnReviveButton");
    EXPECT_FALSE(app.HasButton("OnReviveButton"));
    // Pressing the button only asks for the video. The revive is granted by this reply, and it
    // lives in a static, so it carries over to the next level.
    app.Post("GetVideoCallback", "true");
    app.Frames(1);
    EXPECT_EQ(KGlobal::revivenum, 1);

    app.Press("Back");
    app.Frames(2);
    ASSERT_TRUE(IsLevel(app.scene()));
    EXPECT_EQ(TextOf(app, "LevelText"), "第 2 关");
    EXPECT_EQ(TextOf(app, "ReviveText"), "             复活机会 : 1");

    // The revive catches the first fall; the second ends the run.
    app.Seconds(0.6f);
    // Looked up again because the load replaced the previous level's player.
    GameObject& player = *engine::FindWithTag("Player");
    KnockOut(player, nullptr);
    // The second drop has to wait until the revive is spent; otherwise both would count as one
    // fall.
    ASSERT_TRUE(app.RunUntil([] { return KGlobal::revivenum == 0; }, 1));
    KnockOut(player, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return app.Find("lose")->activeSelf(); }, 1));
    EXPECT_EQ(TextOf(app, "ByKillText"), "被【自己】击败");
    app.Press("Back");
    app.Frames(2);
    EXPECT_EQ(app.scene(), "EnterName");
    // Back on the lose panel ends the run and resets the level, whereas on the win panel it led to
    // the next level.
    EXPECT_EQ(KGlobal::levelnum, 1);
    app.Press("PlayB");
    app.Frames(3);
    EXPECT_EQ(TextOf(app, "LevelText"), "第 1 关");
}

// A change of name may store an empty line of the name list; the panel still names the player.
TEST(WinPanel, AnEmptyStoredNameShowsTheDefaultName) {
    Headless app;
    // Stored directly, since Level skips an empty name instead of saving it.
    engine::Prefs::SetString("KName", "");
    app.Load("s1");
    Win(app);
    app.Frames(1);
    EXPECT_EQ(TextOf(app, "Panels/WinGameUI/Row1/Name"), "帅帅的我");
}

TEST(WinPanel, TheReviveButtonIsHiddenWithoutVideos) {
    Level level;
    // Set after the level has loaded: it has to be in place only by the time the panel opens.
    engine::Prefs::SetInt("videoAppear", 0);
    Win(level.app);
    EXPECT_FALSE(level.app.HasButton("OnReviveButton"));
    EXPECT_TRUE(level.app.HasButton("Back"));
}

}  // namespace
