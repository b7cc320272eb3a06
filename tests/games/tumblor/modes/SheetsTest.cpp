// Sheet mode and the run's moving pieces, played headless: waves of sheets, their cracks and
// drops, the wall, the bar conveyors and the floating stones.
#include "engine/core/Time.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/tumblor/BoundaryController.h"
#include "games/tumblor/CoinManager.h"
#include "games/tumblor/ScoreManager.h"
#include "games/tumblor/SheetController.h"
#include "tests/games/tumblor/DashFixture.h"

#include <algorithm>
#include <set>

namespace {

using engine::Vector3;
using Tumblor::SheetController;

// Plays rounds in the real scene and steers them by moving the cube, placing pieces from the pool
// and setting fields such as healPoint directly. Tests that need a known layout call StopSpawning
// first and then place their own pieces. Time advances only through app.Frames, app.Seconds,
// RunUntil or a single runtime frame, so every wait is chosen against a delay in the game. Wave
// finds the sheets now in play and Hit gives one of them a single touch; pool counts, targets and
// score show what came of it.
class Sheets : public DashFixture {
protected:
    int Score() { return Tumblor::ScoreManager::Instance->Score; }
    float Right() { return Tumblor::BoundaryController::Instance->right(); }
    // Lists active sheets, short ones first. A broken sheet stays listed until it goes back to the
    // pool, so let its linger time pass before counting.
    std::vector<SheetController*> Wave() {
        std::vector<SheetController*> out;
        for (const char* type : {"ShortSheet", "LongSheet"})
            for (engine::GameObject* o : Active(type))
                out.push_back(o->GetComponent<SheetController>());
        return out;
    }
    // The cube touches the sheet once: onto it for a step, then back where it was. The jump
    // is not swept, so it meets only the sheet it lands on.
    void Hit(SheetController& sheet) {
        Player().GetComponent<engine::Rigidbody2D>()->setSweptTriggers(false);
        const Vector3 home = CubeAt();
        Player().transform().setPosition(sheet.transform().position());
        app.Frames(1);
        Player().transform().setPosition(home);
        app.Seconds(0.1f);  // a broken sheet lingers 0.05 s
    }
};

TEST_F(Sheets, AWaveDropsInAtDistinctPlacesAndTheNextComesWhenAllAreBroken) {
    Play("Mode2Btn");
    app.Seconds(0.1f);
    // The wall of columns at the right edge, left of the dash target x = 7.
    const auto wall = Active("StoneColumn");
    // The wall has to stand short of x = 7, or a dash that misses every sheet would reach its
    // target without touching it.
    ASSERT_EQ(wall.size(), 2u);
    for (engine::GameObject* c : wall) EXPECT_FLOAT_EQ(c->transform().position().x, Right() + 0.2f);
    EXPECT_LT(Right() + 0.2f, 7);
    std::set<int> sizes;
    for (int wave = 0; wave < 6; ++wave) {
        app.Seconds(0.7f);  // the 0.2 s wait and the 0.4 s drop-in
        auto sheets = Wave();
        ASSERT_EQ(static_cast<int>(sheets.size()), Manager().SheetCount);
        sizes.insert(Manager().SheetCount);
        // A set drops equal values, so it matches the number of sheets only when no two share an
        // x.
        std::set<float> xs;
        for (SheetController* s : sheets) {
            xs.insert(s->transform().position().x);
            EXPECT_LT(s->transform().position().y, 7.5f);
        }
        EXPECT_EQ(xs.size(), sheets.size()) << "two sheets at one x";
        EXPECT_EQ(Player().TargetList.size(), sheets.size());
        for (size_t k = 0; k < sheets.size(); ++k) {
            SheetController& s = *sheets[k];
            const int score = Score();
            // Copied first because each hit lowers healPoint; a loop bound read live would shrink
            // as i grows and end too early.
            const int hits = s.healPoint;
            for (int i = 0; i < hits; ++i) {
                // With k sheets already broken, exactly the rest may be active. In a wave of three
                // with one broken that is two; a wave sent early would raise the number.
                ASSERT_EQ(Wave().size(), sheets.size() - k) << "a wave comes only when all break";
                Hit(s);
            }
            // Each hit pays 2 points, the breaking one included, so a sheet with healPoint 3 gives
            // 6.
            EXPECT_EQ(Score(), score + 2 * hits);
            EXPECT_TRUE(s.broken());
        }
        app.Seconds(0.1f);
    }
    // Six waves must show at least two different sizes, which a fixed number of sheets would fail.
    EXPECT_GT(sizes.size(), 1u);
}

TEST_F(Sheets, EachHitShowsOneCrackMoreAndTheLastBurstsAndPutsTheSheetAway) {
    Play("Mode2Btn");
    app.Seconds(0.7f);
    SheetController& s = *Wave().at(0);
    // Set to 3 so that both cracked looks and the break are reached, whatever strength the sheet
    // came with. The sprite's suffix is the number of hits left: 3 − 1 gives _2, then _1.
    s.healPoint = 3;
    auto look = [&] { return s.GetComponent<engine::SpriteRenderer>()->sprite().name; };
    const std::string kind = s.gameObject().name() == "LongSheet" ? "long" : "short";
    Hit(s);
    EXPECT_EQ(look(), "dash/sheet_" + kind + "_2");
    Hit(s);
    EXPECT_EQ(look(), "dash/sheet_" + kind + "_1");
    // Both numbers are read before the last hit, so the checks below measure that hit alone.
    const int idle = Pool().IdleCount(s.gameObject().name());
    const int count = Manager().SheetCount;
    Hit(s);  // breaks; 0.05 s later it goes
    EXPECT_EQ(Manager().SheetCount, count - 1);
    app.Seconds(0.1f);
    EXPECT_FALSE(s.gameObject().activeInHierarchy());
    EXPECT_EQ(Pool().IdleCount(s.gameObject().name()), idle + 1);
    EXPECT_EQ(Active("SheetEfx").size(), 1u);
    app.Seconds(0.8f);
    EXPECT_TRUE(Active("SheetEfx").empty());
}

TEST_F(Sheets, ABrokenSheetTakesNoMoreHitsWhileItBursts) {
    Play("Mode2Btn");
    app.Seconds(0.7f);
    SheetController& s = *Wave().at(0);
    s.healPoint = 1;
    const int count = Manager().SheetCount;
    const int idle = Pool().IdleCount(s.gameObject().name());
    const Vector3 at = s.transform().position();
    // Hit is not used here, since its closing wait outlasts the linger time and the sheet would be
    // gone before a second touch.
    Player().GetComponent<engine::Rigidbody2D>()->setSweptTriggers(false);
    Player().transform().setPosition(at);
    app.Frames(1);  // broken
    // Stepping two units away ends the contact, so coming back counts as a new touch.
    Player().transform().setPosition(at + Vector3{-2, 0, 0});
    app.Frames(1);
    Player().transform().setPosition(at);
    app.Frames(1);  // within the 0.05 s it lingers
    const int score = Score();
    app.Seconds(0.1f);
    // A second break would take the count down by two and return the sheet to the pool twice.
    EXPECT_EQ(Manager().SheetCount, count - 1);
    EXPECT_EQ(Pool().IdleCount(s.gameObject().name()), idle + 1);
    EXPECT_EQ(Score(), score);
}

TEST_F(Sheets, FixedSheetsHangOnAChainAndMovingOnesTurnTwoGears) {
    // Chances of 0 and 1 take the luck out: first every sheet is fixed, then every sheet moves.
    for (float chance : {0.0f, 1.0f}) {
        Open();
        // Set between opening the scene and pressing the mode button, because the press starts
        // play and the first wave follows.
        Manager().moveSheetFrequency = chance;
        Press("MainCanvas/ModeButtons/Mode2Btn");
        app.Seconds(0.7f);
        const bool moving = chance == 1;
        for (SheetController* s : Wave()) {
            EXPECT_EQ(s->isMove, moving);
            int gears = 0, chains = 0;
            for (engine::Transform* child : s->transform().children()) {
                // Each comparison adds 1 or 0. The totals must match exactly, so a moving sheet
                // with a leftover chain fails as well.
                gears += child->gameObject().name() == "Gear";
                chains += child->gameObject().name() == "Chain";
                if (child->gameObject().name() == "Chain") {
                    EXPECT_NEAR(child->localPosition().y, 1, 1e-4f);
                }
            }
            EXPECT_EQ(gears, moving ? 2 : 0);
            EXPECT_EQ(chains, moving ? 0 : 1);
        }
        if (moving) {
            // Up and down between 0.5 and 4.5.
            SheetController& s = *Wave().at(0);
            // Both start outside the sheet's range, so the first frame replaces them.
            float low = 10, high = -10;
            for (int i = 0; i < 300; ++i) {
                app.Frames(1);
                low = std::min(low, s.transform().position().y);
                high = std::max(high, s.transform().position().y);
            }
            EXPECT_NEAR(low, 0.5f, 0.1f) << s.posY;
            EXPECT_NEAR(high, 4.5f, 0.1f) << s.posY;
        }
    }
}

TEST_F(Sheets, AMissedDashEndsOnTheWall) {
    Play("Mode2Btn");
    app.Seconds(0.3f);
    StopSpawning();
    Pool().Place("StoneColumn", {Right() + 0.2f, 0, 0});
    Pool().Place("StoneColumn", {Right() + 0.2f, 4, 0});
    // The target lies beyond the hand-placed wall, so the dash has to cross it. Dying at an x
    // below 7 shows that the wall ended it.
    Player().MileStoneList = {7};
    app.Key(engine::KeyCode::Space);
    ASSERT_TRUE(app.RunUntil([&] { return Player().IsDie; }, 1));
    EXPECT_LT(CubeAt().x, 7);
}

TEST_F(Sheets, InAFixedModeCoinsFallAndFlyToTheCubeAndTheMagnetReachesEightUnits) {
    Play("Mode2Btn");
    app.Seconds(0.3f);
    StopSpawning();
    engine::GameObject& coin = *Pool().Place("Diamond", {4, 5, 0});
    app.Seconds(0.5f);
    EXPECT_LT(coin.transform().position().y, 5);  // falling first
    // Read while the coin is still falling, so the one coin gained is the pickup itself.
    const int coins = Tumblor::CoinManager::Instance->Coins();
    ASSERT_TRUE(app.RunUntil([&] { return !coin.activeInHierarchy(); }, 5));
    EXPECT_EQ(Tumblor::CoinManager::Instance->Coins(), coins + 1);
    Pool().Place("MagnetPower", CubeAt());
    app.Frames(2);
    auto* area = Active("SuctionArea").at(0)->GetComponent<engine::CircleCollider2D>();
    EXPECT_FLOAT_EQ(area->radius(), 8);
}

TEST_F(Sheets, ARefusedPowerUpWaitsOnTheCubeAndIsTakenOnceItsKindIsFree) {
    Play("Mode2Btn");
    app.Seconds(0.3f);
    StopSpawning();
    // Pieces placed straight from the pool are not counted by the manager, so the two power-ups
    // used here are entered by hand.
    Manager().PowerCount = 2;
    Pool().Place("SlowPower", CubeAt());
    app.Frames(2);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // A tenth of a unit aside still overlaps the cube, so the second one is touched while the
    // first runs.
    engine::GameObject& second = *Pool().Place("SlowPower", CubeAt() + Vector3{0.1f, 0, 0});
    app.Frames(2);
    EXPECT_EQ(Active("SlowEfx").size(), 1u);  // refused while the time is slow
    ASSERT_TRUE(app.RunUntil([] { return engine::Time::timeScale() == 1; }, 11));
    app.Frames(3);
    // The second one sat on the cube all along and is taken now.
    EXPECT_TRUE(second.activeInHierarchy());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(Active("SlowEfx").size(), 1u);
}

TEST_F(Sheets, ADashInALongFrameStillMeetsTheSheetItPasses) {
    for (bool swept : {true, false}) {
        Play("Mode2Btn");
        app.Seconds(0.3f);
        StopSpawning();
        Player().GetComponent<engine::Rigidbody2D>()->setSweptTriggers(swept);
        // Without vertical speed the cube stays at height 2, level with the sheet at x = 3.6.
        Player().speedVer = 0;
        Player().transform().setPosition({0.05f, 2, 0});
        SheetController& sheet =
            *Pool().Place("ShortSheet", {3.6f, 2, 0})->GetComponent<SheetController>();
        // Strong enough to survive a touch, so one contact reads as 2 and none as 3.
        sheet.healPoint = 3;
        app.Seconds(0.3f);
        Player().MileStoneList = {7};
        app.Key(engine::KeyCode::Space);
        app.runtime().Frame(0.33f);  // one hitch: the dash covers 8 units in its Update
        app.Frames(2);
        // Unswept, the cube jumped past the sheet and nothing met.
        EXPECT_EQ(sheet.healPoint, swept ? 2 : 3) << swept;
        EXPECT_GT(CubeAt().x, 3.6f);
    }
}

// The run's moving pieces.
TEST_F(Sheets, BarConveyorsRunAwayFromTheirSideAndRecycleTheirBars) {
    Play("Mode1Btn");
    StopSpawning();
    Player().transform().setPosition({0, 2, 0});
    engine::GameObject& down = *Pool().Place("BarGroup", {3, 4, 0});
    engine::GameObject& up = *Pool().Place("BarGroup", {5, -5, 0});
    // The cube stays where it is, so the groups are not left behind while their bars are watched.
    Player().speedHor = 0;
    app.Seconds(0.11f);
    auto ys = [](engine::GameObject& group) {
        std::vector<float> out;
        for (engine::Transform* bar : group.transform().children())
            out.push_back(bar->position().y);
        return out;
    };
    const auto d0 = ys(down), u0 = ys(up);
    EXPECT_NEAR(d0[0], 4.5f, 0.1f);
    EXPECT_NEAR(d0[1], 9, 0.1f);
    EXPECT_NEAR(d0[2], 13.5f, 0.1f);
    EXPECT_NEAR(u0[0], -4.5f, 0.1f);
    EXPECT_NEAR(u0[1], 0, 0.1f);
    EXPECT_NEAR(u0[2], 4.5f, 0.1f);
    float lowest = 100, highest = -100;
    for (int i = 0; i < 400; ++i) {
        app.Frames(1);
        auto d = ys(down), u = ys(up);
        // Recycling changes which child is lowest, so heights are sorted before measuring gaps. In
        // the falling group a bar passing −2, with the others at 2.5 and 7, goes to 11.5 and the
        // spacing of 4.5 holds.
        std::sort(d.begin(), d.end());
        std::sort(u.begin(), u.end());
        // Three bars 4.5 apart, always.
        EXPECT_NEAR(d[1] - d[0], 4.5f, 0.06f);
        EXPECT_NEAR(d[2] - d[1], 4.5f, 0.06f);
        EXPECT_NEAR(u[2] - u[1], 4.5f, 0.06f);
        lowest = std::min(lowest, d[0]);
        highest = std::max(highest, u[2]);
    }
    EXPECT_GT(lowest, -2.1f);  // the lowest bar jumps up once it passes −2
    EXPECT_LT(highest, 7.6f);  // the highest jumps down once it passes 7.5
}

TEST_F(Sheets, AFloatingStoneTurnsAtItsLimits) {
    Play("Mode1Btn");
    StopSpawning();
    Player().speedHor = 0;
    // Starts between the two limits, so reaching both 0.5 and 5 means the stone has turned round.
    engine::GameObject& stone = *Pool().Place("FloatStone", {4, 1, 0});
    float low = 10, high = -10;
    for (int i = 0; i < 240; ++i) {
        app.Frames(1);
        low = std::min(low, stone.transform().position().y);
        high = std::max(high, stone.transform().position().y);
    }
    EXPECT_NEAR(low, 0.5f, 0.06f);
    EXPECT_NEAR(high, 5, 0.06f);
}

}  // namespace
