// The keeper round's looks: the sky's colour pairs and how it is drawn, the plus-one's fade and
// a changing text's bump.
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/Offscreen.h"
#include "games/keeper/EffectBudget.h"
#include "games/keeper/GraphicsManager.h"
#include "games/keeper/KeeperArt.h"
#include "games/keeper/KeeperContent.h"
#include "tests/games/keeper/KeeperPlay.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace keeper_test {
namespace {

const BgColorTemplate kA{engine::Color::Hex(0xff0000), engine::Color::Hex(0x00ff00)};
const BgColorTemplate kB{engine::Color::Hex(0x0000ff), engine::Color::Hex(0xffff00)};

class KeeperLooks : public KeeperPlay {
protected:
    // Opens the scene with the sky's pairs and timings replaced before its fade starts.
    void OpenWithSky(std::vector<BgColorTemplate> pairs) {
        app.engine().LoadSceneNow("scene");
        GraphicsManager& g = *GraphicsManager::instance;
        g.colorTemplates = std::move(pairs);
        g.changeBGTimer = 0.5f;
        g.bgLerperTime = 1;
        app.Frames(1);
    }
    engine::Color Top() { return engine::Camera::main()->backgroundColor(); }
    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f &&
               std::abs(a.b - b.b) < 0.01f;
    }
    engine::Color Bottom() { return GraphicsManager::instance->skyBottom(); }
};

TEST_F(KeeperLooks, TwoColourPairsTakeTurnsHeldAndFadedByTheirTimers) {
    OpenWithSky({kA, kB});
    const bool startsWithA = Top() == kA.colorTop;
    const BgColorTemplate first = startsWithA ? kA : kB;
    const BgColorTemplate second = startsWithA ? kB : kA;
    EXPECT_EQ(Top(), first.colorTop);
    EXPECT_EQ(Bottom(), first.colorBottom);
    // Held 0.5 s, faded over 1 s, held again, and back.
    app.Seconds(0.45f);
    EXPECT_EQ(Top(), first.colorTop) << "held";
    app.Seconds(0.6f);
    EXPECT_FALSE(Near(Top(), first.colorTop)) << "fading";
    EXPECT_FALSE(Near(Top(), second.colorTop));
    app.Seconds(0.75f);
    EXPECT_TRUE(Near(Top(), second.colorTop));
    EXPECT_TRUE(Near(Bottom(), second.colorBottom));
    app.Seconds(1.5f);
    EXPECT_TRUE(Near(Top(), first.colorTop)) << "and back";
}

TEST_F(KeeperLooks, OnePairStaysAndNoneLeavesTheSkyAlone) {
    OpenWithSky({kA});
    app.Seconds(2);
    EXPECT_EQ(Top(), kA.colorTop);
    EXPECT_EQ(Bottom(), kA.colorBottom);
    OpenWithSky({});
    const engine::Color before = Top();
    app.Seconds(1);
    EXPECT_EQ(Top(), before);
}

// Drawn: the bottom colour up to the band (y -1 to 2 of a view 10 high), the top colour above
// it, and between them every row a little nearer the top colour than the one below, so no
// seam between the band's strips shows the background through.
TEST_F(KeeperLooks, TheSkyFadesFromItsBottomColourIntoTheTopOneRowByRow) {
    OpenWithSky({kA});
    app.Frames(2);           // the sky's routine paints it from its first frame on
    engine::Offscreen shot;  // 540 × 960: 96 pixels a unit, y -1 at row 384 from the bottom
    shot.Render(app.engine());
    const int x = shot.width() - 4;  // the right edge: no panel, speck or planet there
    auto red = [&](int y) { return static_cast<int>(shot.Pixel(x, y) >> 16 & 0xff); };
    auto green = [&](int y) { return static_cast<int>(shot.Pixel(x, y) >> 8 & 0xff); };
    for (int y : {0, 200, 380}) EXPECT_EQ(shot.Pixel(x, y) & 0xffffff, 0xff0000u) << y;
    for (int y : {676, 800, 959}) EXPECT_EQ(shot.Pixel(x, y) & 0xffffff, 0x00ff00u) << y;
    for (int y = 384; y < 672; ++y) {
        const int dr = red(y) - red(y + 1), dg = green(y + 1) - green(y);
        EXPECT_TRUE(dr >= 0 && dr <= 3 && dg >= 0 && dg <= 3)
            << "row " << y << ": " << red(y) << "," << green(y) << " under " << red(y + 1) << ","
            << green(y + 1);
    }
}

// The "+1" shows at full strength for half its rise and then fades out step by small step
// (by its pictures painted faded), gone at the end.
TEST_F(KeeperLooks, APlusOneFadesOutInSmallStepsAndIsGoneAtTheEnd) {
    StartQuietRound();
    GraphicsManager::instance->SpawnPlusOneEffect({0, 1, 0});
    app.Frames(1);
    engine::GameObject* plus = app.Find("PlusOne(Clone)");
    ASSERT_NE(plus, nullptr);
    auto& label = *plus->GetComponentInChildren<engine::SpriteRenderer>();
    auto level = [&] {
        if (!(label.color().a > 0)) return 0;
        const std::string& name = label.sprite().name;
        if (name == keeper::art::kPlusOne) return keeper::art::kPlusOneLevels;
        return std::atoi(name.c_str() + std::string(keeper::art::kPlusOne).size() + 1);
    };
    std::vector<int> seen{level()};
    for (int i = 0; i < 60; ++i) {
        app.Frames(1);
        seen.push_back(level());
    }
    EXPECT_EQ(seen.front(), keeper::art::kPlusOneLevels);
    EXPECT_EQ(seen[20], keeper::art::kPlusOneLevels) << "held for the first 0.4 s";
    EXPECT_EQ(seen.back(), 0);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_TRUE(seen[i] <= seen[i - 1] && seen[i - 1] - seen[i] <= 2) << "frame " << i;
}

// A hard hit's ring grows through its painted steps, each shown at the size it was painted at
// (a copy, not a stretch), and is gone when it has grown to four times its size.
TEST_F(KeeperLooks, AShockRingGrowsThroughItsPaintedStepsAndIsGoneAtTheEnd) {
    StartQuietRound();
    engine::GameObject& ring =
        engine::Instantiate(GraphicsManager::instance->specialHitRing, engine::Vector3{0, 1, 0},
                            engine::Quaternion{1, 0, 0, 0});
    auto& look = *ring.GetComponent<engine::SpriteRenderer>();
    const size_t prefix = keeper::art::ShockRingName(0).size() - 1;
    int last = -1;
    for (int i = 0; i < 30; ++i) {
        app.Frames(1);
        if (!(look.color().a > 0)) break;
        const int step = std::atoi(look.sprite().name.c_str() + prefix);
        EXPECT_EQ(look.sprite().name, keeper::art::ShockRingName(step));
        EXPECT_GE(step, last) << "frame " << i;
        EXPECT_FLOAT_EQ(look.sprite().size.x * keeper::kCanvasPixelsPerUnit,
                        static_cast<float>(keeper::art::ShockRingSize(step)));
        last = step;
    }
    EXPECT_GE(last, keeper::art::kShockRingSteps - 2) << "it grew to its last steps";
    EXPECT_FALSE(look.color().a > 0) << "gone within half a second";
    EXPECT_EQ(keeper::art::ShockRingSize(0), 96);
    EXPECT_EQ(keeper::art::ShockRingSize(keeper::art::kShockRingSteps - 1) % 2, 0);
}

// So many effects of a kind play at once; one more may start as soon as the oldest is over,
// and a clock that went back (a new scene's) starts the count afresh.
TEST(EffectBudget, LetsSoManyPlayAtOnceAndMoreAsTheOldestEnd) {
    EffectBudget budget(3, 0.5f);
    EXPECT_TRUE(budget.Take(1.0f));
    EXPECT_TRUE(budget.Take(1.0f));
    EXPECT_TRUE(budget.Take(1.2f));
    EXPECT_FALSE(budget.Take(1.3f));
    EXPECT_FALSE(budget.Take(1.49f));
    EXPECT_TRUE(budget.Take(1.5f)) << "the two of 1.0 are over";
    EXPECT_TRUE(budget.Take(1.5f));
    EXPECT_FALSE(budget.Take(1.5f));
    EXPECT_TRUE(budget.Take(0.1f)) << "the clock went back";
    EXPECT_TRUE(budget.Take(0.1f));
    EXPECT_TRUE(budget.Take(0.1f));
    EXPECT_FALSE(budget.Take(0.1f));
}

TEST_F(KeeperLooks, ATextChangedAgainWithinItsBumpStartsAgainFromRest) {
    StartQuietRound();
    engine::Transform& score = app.FindPath("GUIs/InGameGUI/scoreText")->transform();
    GameEventsCollection::instance->IncreaseScore(1, {0, 0, 0});
    app.Frames(7);
    const float grown = score.localScale().x;
    EXPECT_GT(grown, 1.1f);
    GameEventsCollection::instance->IncreaseScore(1, {0, 0, 0});
    app.Frames(2);
    EXPECT_LT(score.localScale().x, grown) << "from rest, not from half-grown";
    app.Seconds(0.4f);
    EXPECT_FLOAT_EQ(score.localScale().x, 1);
}

}  // namespace
}  // namespace keeper_test
