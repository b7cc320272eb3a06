// The keeper round's looks: the sky's colour pairs and a changing text's bump.
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/keeper/GraphicsManager.h"
#include "tests/games/keeper/KeeperPlay.h"

#include <cmath>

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
    engine::Color Bottom() { return GraphicsManager::instance->AlphaFade->color(); }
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
