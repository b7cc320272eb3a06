// The obstacle run played headless: where groups go, taps through their gaps, the super chain,
// coins and power-ups, the camera and the ground.
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/tumblor/BoundaryController.h"
#include "games/tumblor/CameraController.h"
#include "games/tumblor/CoinManager.h"
#include "games/tumblor/ScoreManager.h"
#include "games/tumblor/ScrollingBGController.h"
#include "tests/games/tumblor/DashFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using engine::Vector3;

struct Box {
    float x0, y0, x1, y1;
};

Box BoxOf(engine::GameObject& piece) {
    auto* c = piece.GetComponent<engine::BoxCollider2D>();
    const Vector3 p = piece.transform().position();
    const engine::Vector2 centre{p.x + c->offset().x, p.y + c->offset().y};
    return {centre.x - c->size().x / 2, centre.y - c->size().y / 2, centre.x + c->size().x / 2,
            centre.y + c->size().y / 2};
}

class Run : public DashFixture {
protected:
    int Score() { return Tumblor::ScoreManager::Instance->Score; }
    int Coins() { return Tumblor::CoinManager::Instance->Coins(); }
    bool Playing() { return Player().isPlay; }
};

TEST_F(Run, EveryGroupLeavesAGapTheCubePassesThrough) {
    Play("Mode1Btn");
    StopSpawning();
    const char* pieces[] = {"Stone", "StoneColumn", "BarGroup", "FloatStone", "Chain"};
    std::set<std::string> seen;
    int pairs = 0;
    for (int g = 0; g < 300; ++g) {
        const float from = 100.0f + 10.0f * static_cast<float>(g);
        Tumblor::GameManager::mileStones = from;
        const float x = Manager().CreateObstacleObject();
        ASSERT_TRUE(x == from + 4 || x == from + 5) << x;
        std::vector<engine::GameObject*> placed, chains;
        for (const char* type : pieces) {
            for (engine::GameObject* o : Active(type))
                (std::string_view(type) == "Chain" ? chains : placed).push_back(o);
        }
        ASSERT_EQ(static_cast<int>(placed.size()), Manager().quantity) << "group " << g;
        pairs += Manager().quantity == 2;
        const float minY = Manager().minY, maxY = Manager().maxY;
        // Moving pieces sweep through every height; a gap counts among standing ones only,
        // and there it lies within the cube's bounce.
        const bool standing = std::all_of(placed.begin(), placed.end(), [](auto* o) {
            return o->name() == "Stone" || o->name() == "StoneColumn";
        });
        if (standing) {
            ASSERT_GE(maxY, minY) << "group " << g;
            EXPECT_LE(minY, 4.5f);
            EXPECT_GE(maxY, 0.1f);
        }
        engine::GameObject* upper = nullptr;
        for (engine::GameObject* o : placed) {
            seen.insert(o->name());
            EXPECT_FLOAT_EQ(o->transform().position().x, x);
            const std::string& type = o->name();
            if ((type == "Stone" || type == "StoneColumn") && o->transform().position().y > 0)
                upper = o;
            if (type != "Stone" && type != "StoneColumn") continue;  // moving pieces
            // The cube's box anywhere in the gap stays clear of the standing pieces.
            const Box b = BoxOf(*o);
            for (float y : {minY, (minY + maxY) / 2, maxY}) {
                const bool clear = y + 0.25f <= b.y0 + 1e-4f || y - 0.25f >= b.y1 - 1e-4f;
                EXPECT_TRUE(clear) << type << " at " << o->transform().position().y
                                   << " blocks the gap " << minY << ".." << maxY;
            }
        }
        // A chain hangs from each standing piece above the floor, and from nothing else.
        ASSERT_EQ(chains.size(), upper ? 1u : 0u) << "group " << g;
        if (upper) {
            EXPECT_EQ(chains[0]->transform().position(), upper->transform().position());
        }
        for (engine::GameObject* o : placed) Pool().PoolObject(*o);
        for (engine::GameObject* o : chains) Pool().PoolObject(*o);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_GT(pairs, 60);
}

TEST_F(Run, TheFirstGroupWaitsAheadAndTimedTapsCarryTheCubeThrough) {
    Play("Mode1Btn");
    const float left = Tumblor::BoundaryController::Instance->left();
    const float first = Tumblor::GameManager::mileStones;
    EXPECT_TRUE(first == left + 4.5f || first == left + 5.5f) << first;
    ASSERT_EQ(Player().MileStoneList.size(), 1u);
    EXPECT_FLOAT_EQ(Player().MileStoneList.front(), first + 1.2f);
    app.Seconds(0.1f);
    EXPECT_FALSE(Playing());  // the cube only starts 0.2 s after the mode button
    app.Seconds(0.15f);
    EXPECT_TRUE(Playing());

    // A player who taps when the cube's height clears what stands between it and its target.
    std::map<float, std::pair<float, float>> gaps{{first + 1.2f, {Manager().minY, Manager().maxY}}};
    float last = first;
    auto clear = [&](float y) {
        const float from = CubeAt().x, to = Player().MileStoneList.front();
        const auto gap = gaps[to];
        if (y < gap.first + 0.1f || y > gap.second - 0.1f) return false;
        for (engine::GameObject* o : app.engine().FindGameObjectsWithTag("Obstacle")) {
            auto* c = o->GetComponent<engine::BoxCollider2D>();
            if (!c) continue;
            const Box b = BoxOf(*o);
            const bool moving = o->name() != "Stone" && o->name() != "StoneColumn";
            const float m = moving ? 0.8f : 0.05f;
            if (b.x1 < from || b.x0 > to) continue;
            if (y + 0.25f + m > b.y0 && y - 0.25f - m < b.y1) return false;
        }
        return true;
    };
    bool done = app.RunUntil(
        [&] {
            if (Tumblor::GameManager::mileStones != last) {
                last = Tumblor::GameManager::mileStones;
                gaps[last + 1.2f] = {Manager().minY, Manager().maxY};
            }
            if (Player().IsDie || Score() >= 5) return true;
            if (!Player().IsDash && Player().timeTap > 0.15f && clear(CubeAt().y))
                app.Key(engine::KeyCode::Space);
            return false;
        },
        60);
    ASSERT_TRUE(done);
    EXPECT_FALSE(Player().IsDie);
    EXPECT_GE(Score(), 5);
}

TEST_F(Run, WithoutTapsTheCubeWalksIntoAGroupAndTheCameraShakesWhereItDied) {
    Play("Mode1Btn");
    auto& camera = *app.Find("Main Camera")->GetComponent<Tumblor::CameraController>();
    const float offset = camera.transform().position().x - CubeAt().x;
    app.Seconds(1.5f);
    // The camera follows sideways only, with the cube where it started on the screen.
    EXPECT_GT(camera.transform().position().x, 4.0f);
    EXPECT_NEAR(camera.transform().position().x - CubeAt().x, offset, 0.3f);
    EXPECT_FLOAT_EQ(camera.transform().position().y, 2.6f);
    ASSERT_TRUE(app.RunUntil([&] { return Player().IsDie; }, 30));
    const Vector3 anchor = camera.originalPos;
    app.Frames(2);
    EXPECT_NE(camera.transform().position(), anchor);  // shaking
    app.Seconds(0.15f);
    EXPECT_EQ(camera.transform().position(), anchor);
    // Dead, the cube only sinks; the score no longer moves.
    const float y = CubeAt().y;
    const int score = Score();
    app.Seconds(0.5f);
    EXPECT_NEAR(CubeAt().y, y - 3.5f * 0.5f, 0.05f);
    EXPECT_EQ(Score(), score);
}

TEST_F(Run, TheGroundPiecesLeapfrogAsTheCubePassesThem) {
    Play("Mode1Btn");
    StopSpawning();
    auto& ground = *app.Find("BackGround")->GetComponent<Tumblor::ScrollingBGController>();
    auto x = [&](int i) { return ground.groundTrans[static_cast<size_t>(i)]->position().x; };
    EXPECT_FLOAT_EQ(x(0), 0);
    EXPECT_FLOAT_EQ(x(1), 5);
    for (float at : {5.0f, 10.0f, 15.0f}) {
        Player().transform().setPosition({at, 2, 0});
        app.Frames(1);
    }
    // At 5 the piece behind went to 10, at 10 the other to 15, at 15 the first to 20.
    EXPECT_FLOAT_EQ(x(0), 20);
    EXPECT_FLOAT_EQ(x(1), 15);
    const Vector3 hills = app.Find("HillsNear")->transform().position();
    EXPECT_GT(hills.x, 3.0f);  // the hills drifted along behind the camera
}

TEST_F(Run, ASuperPickedUpOnAStaleTargetScoresOnceAndChainsThroughWhatFollows) {
    Play("Mode1Btn");
    app.Seconds(0.3f);
    const float firstTarget = Player().MileStoneList.front();
    // Picked up before any dash: the chain's first target is the one no dash ever set.
    Manager().PowerCount = 1;  // as the manager counts what it placed
    Pool().Place("SuperPower", CubeAt());
    app.Frames(2);
    EXPECT_TRUE(Player().IsSuper);
    EXPECT_EQ(Score(), 1);
    EXPECT_TRUE(Player().MileStoneList.empty() || Player().MileStoneList.front() != firstTarget);
    // It walks through the first group unharmed and dashes on from target to target.
    ASSERT_TRUE(app.RunUntil([&] { return !Player().IsSuper || Player().IsDie; }, 30));
    EXPECT_FALSE(Player().IsDie);
    EXPECT_EQ(Player().StepDash, 0);
    EXPECT_EQ(Score(), 9);  // the stale point and eight dashes
    EXPECT_GT(CubeAt().x, firstTarget + 8 * 4);
    // The power-up's effect went back to the pool with it.
    EXPECT_TRUE(Active("SuperEfx").empty());
    EXPECT_TRUE(Active("SuperPower").empty());
    EXPECT_EQ(Manager().PowerCount, 0);
}

TEST_F(Run, CoinsPayOnceEachAndTwiceUnderTheCoinPower) {
    Play("Mode1Btn");
    StopSpawning();
    app.Seconds(0.3f);
    const int before = Coins();
    Pool().Place("Diamond", CubeAt());
    app.Frames(2);
    EXPECT_EQ(Coins(), before + 1);
    EXPECT_TRUE(Active("Diamond").empty());
    Manager().PowerCount = 1;  // as the manager counts what it placed
    Pool().Place("CoinPower", CubeAt());
    app.Frames(2);
    EXPECT_EQ(Player().MultiCoin, 2);
    Pool().Place("Diamond", CubeAt());
    app.Frames(2);
    EXPECT_EQ(Coins(), before + 3);
    // A second coin power is refused while the first runs.
    Pool().Place("CoinPower", CubeAt() + Vector3{0.2f, 0, 0});
    app.Frames(2);
    EXPECT_EQ(Active("CoinPower").size(), 2u);
    EXPECT_EQ(Active("CoinPowerEfx").size(), 1u);
    app.Seconds(8.1f);
    EXPECT_EQ(Player().MultiCoin, 1);
    Pool().Place("Diamond", CubeAt());
    app.Frames(2);
    EXPECT_EQ(Coins(), before + 4);
}

TEST_F(Run, TheSlowPowerLastsTwiceItsLengthInRealTimeAndASecondOneIsRefused) {
    Play("Mode1Btn");
    StopSpawning();
    app.Seconds(0.3f);
    Pool().Place("SlowPower", CubeAt());
    app.Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    Pool().Place("SlowPower", CubeAt() + Vector3{0.1f, 0, 0});
    app.Frames(2);
    EXPECT_EQ(Active("SlowEfx").size(), 1u);  // refused: the time is already slow
    app.Seconds(9.8f);                        // real seconds: 4.9 s of game time
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    app.Seconds(0.4f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Active("SlowEfx").empty());
}

TEST_F(Run, TheMagnetDrawsCoinsFromTwoAndAHalfUnitsInTheRun) {
    Play("Mode1Btn");
    StopSpawning();
    app.Seconds(0.3f);
    Pool().Place("MagnetPower", CubeAt());
    app.Frames(2);
    ASSERT_TRUE(Player().IsMagnet);
    auto* area = Active("SuctionArea").at(0)->GetComponent<engine::CircleCollider2D>();
    EXPECT_FLOAT_EQ(area->radius(), 2.5f);
    const int before = Coins();
    const Vector3 at = CubeAt();
    engine::GameObject* near = Pool().Place("Diamond", at + Vector3{2.2f, 0.5f, 0});
    engine::GameObject* far = Pool().Place("Diamond", at + Vector3{4.5f, 0.5f, 0});
    app.Seconds(0.8f);
    EXPECT_FALSE(near->activeInHierarchy());  // drawn in and picked up
    EXPECT_TRUE(far->activeInHierarchy());
    EXPECT_EQ(Coins(), before + 1);
}

TEST_F(Run, APowerUpLeftBehindFreesItsPlaceInTheCount) {
    Play("Mode1Btn");
    StopSpawning();
    app.Seconds(0.3f);
    Manager().PowerCount = Manager().powerMax;
    Pool().Place("GlassesPower", CubeAt() + Vector3{-6.5f, 8, 0});
    app.Frames(1);
    EXPECT_EQ(Manager().PowerCount, Manager().powerMax - 1);
    EXPECT_TRUE(Active("GlassesPower").empty());
    // With every place taken a group gets a coin or nothing, never a power-up.
    Manager().PowerCount = Manager().powerMax;
    Manager().coinFrequency = 0;
    Manager().powerUpFrequency = 1;
    for (int i = 0; i < 20; ++i) Manager().CreateDiamondPowerUp(50, 1, 2);
    for (const char* type : {"SuperPower", "SlowPower", "GlassesPower", "MagnetPower", "CoinPower"})
        EXPECT_TRUE(Active(type).empty()) << type;
}

}  // namespace
