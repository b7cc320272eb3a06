// Boss mode played headless: the boss drops in, creeps, is knocked back and tinted by hits,
// drops loot, bursts into coins, and the next one follows at once.
#include "engine/physics2d/Rigidbody2D.h"
#include "games/tumblor/BossController.h"
#include "games/tumblor/BoundaryController.h"
#include "games/tumblor/ScoreManager.h"
#include "tests/games/tumblor/DashFixture.h"

namespace {

using engine::Vector3;
using Tumblor::BossController;

class Boss : public DashFixture {
protected:
    int Score() { return Tumblor::ScoreManager::Instance->Score; }
    float Right() { return Tumblor::BoundaryController::Instance->right(); }
    // Opens boss mode with every boss of one kind.
    void PlayBosses(int hits) {
        Open();
        for (engine::GameObject* o : app.engine().AllObjects())
            if (auto* b = o->GetComponent<BossController>())
                b->bossLevel = {{"dash/boss_4", hits, false}};
        Press("MainCanvas/ModeButtons/Mode3Btn");
        Player().GetComponent<engine::Rigidbody2D>()->setSweptTriggers(false);
    }
    BossController& Current() {
        auto bosses = Active("Boss");
        return *bosses.back()->GetComponent<BossController>();
    }
    void Hit(BossController& boss) {
        const Vector3 home = CubeAt();
        Player().transform().setPosition(boss.transform().position() + Vector3{0, 0.5f, 0});
        app.Frames(1);
        Player().transform().setPosition(home);
        app.Frames(1);
    }
    // Keeps the cube clear of the boss, far left and high, while the test waits.
    void Park() {
        Player().speedVer = 0;
        Player().transform().setPosition({-3, 8, 0});
    }
};

TEST_F(Boss, OneBossAtATimeDropsInAndCreepsTowardTheCube) {
    PlayBosses(4);
    app.Frames(1);
    ASSERT_EQ(Active("Boss").size(), 1u);
    BossController& boss = Current();
    EXPECT_FLOAT_EQ(boss.transform().position().x, Right() - 1);
    EXPECT_EQ(Player().TargetList.size(), 1u);
    Park();
    app.Seconds(1.2f);
    EXPECT_TRUE(boss.isMove);
    const float x = boss.transform().position().x;
    app.Seconds(1);
    EXPECT_NEAR(boss.transform().position().x, x - 0.5f, 0.02f);  // half a unit a second
}

TEST_F(Boss, EachHitTintsTheBossRedderAndKnocksItBack) {
    PlayBosses(4);
    BossController& boss = Current();
    Park();
    app.Seconds(4);  // it has crept well away from the right edge
    const float greens[] = {0.6f, 0.4f, 0.2f};
    for (float g : greens) {
        const float x = boss.transform().position().x;
        const int score = Score();
        Hit(boss);
        EXPECT_EQ(Score(), score + 2);
        EXPECT_FLOAT_EQ(boss.Tint().r, 0.8f);
        EXPECT_NEAR(boss.Tint().g, g, 1e-5f);
        EXPECT_NEAR(boss.Tint().b, g, 1e-5f);
        EXPECT_TRUE(boss.isBack);
        app.Seconds(0.4f);
        // Pushed right half a unit (2 units a second, after its shake), then creeping again.
        EXPECT_FALSE(boss.isBack);
        EXPECT_NEAR(boss.transform().position().x, x + 0.5f, 0.1f);
    }
}

TEST_F(Boss, AKnockBackStopsShortOfTheRightEdge) {
    PlayBosses(4);
    app.Seconds(1.2f);
    BossController& boss = Current();
    Park();
    Hit(boss);  // at right − 1: half a unit would pass right − 0.9
    app.Seconds(0.3f);
    EXPECT_NEAR(boss.transform().position().x, Right() - 0.9f, 0.05f);
}

TEST_F(Boss, TheLastHitBurstsTheBossIntoCoinsAndTheNextOneComesAtOnce) {
    for (int hits : {1, 4}) {
        PlayBosses(hits);
        app.Seconds(1.2f);
        BossController& boss = Current();
        Park();
        for (int i = 0; i < hits - 1; ++i) {
            Hit(boss);
            app.Seconds(0.3f);
        }
        for (engine::GameObject* c : Active("Diamond")) Pool().PoolObject(*c);
        const int score = Score();
        Hit(boss);
        EXPECT_EQ(Score(), score + 2);
        EXPECT_TRUE(boss.isDie);
        if (hits == 1) {
            EXPECT_EQ(boss.Tint(), engine::Color::white);  // no tint, no knock-back
        }
        // The next boss is in while the beaten one still shows.
        EXPECT_EQ(Active("Boss").size(), 2u);
        EXPECT_EQ(Manager().BossCount, 1);
        app.Seconds(0.15f);
        EXPECT_FALSE(boss.gameObject().activeInHierarchy());
        const auto coins = Active("Diamond");
        EXPECT_GE(coins.size(), 3u);
        EXPECT_LE(coins.size(), 5u);
        // Contacts with the beaten boss count for nothing.
        EXPECT_EQ(Score(), score + 2);
    }
}

TEST_F(Boss, AnEmptyPoolOnlyDelaysTheNextBoss) {
    PlayBosses(1);
    app.Seconds(1.2f);
    Park();
    // Both copies out: the beaten one lingers and nothing is left to send.
    BossController& boss = Current();
    engine::GameObject* spare = Pool().GetObjectForType("Boss");
    ASSERT_NE(spare, nullptr);
    spare->transform().setPosition({50, 50, 0});
    Hit(boss);
    EXPECT_EQ(Manager().BossCount, 0);  // nothing placed, nothing counted
    EXPECT_EQ(Active("Boss").size(), 2u);
    // Once the beaten one is back in the pool it is sent again.
    app.Seconds(0.15f);
    EXPECT_EQ(Manager().BossCount, 1);
    EXPECT_EQ(Player().TargetList.size(), 1u);
}

}  // namespace
