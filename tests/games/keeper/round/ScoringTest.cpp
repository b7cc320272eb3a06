// The keeper round's other points: stacks in the juggling zone, the side walls, stars, and the
// best score kept at every point that raises it.
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "games/keeper/CharacterHitManager.h"
#include "games/keeper/KeeperContent.h"
#include "games/keeper/Star.h"
#include "tests/games/keeper/KeeperPlay.h"

#include <vector>

namespace keeper_test {
namespace {

// Places bodies by hand, steps a few frames so that the physics notices them entering or leaving,
// and then reads the score, the texts, the spawned effects and the stored values. The stack and
// side-wall tests mostly use plain blocks, while the star tests copy the spawner's own star. The
// tests of stored totals skip the physics and call GameEventsCollection directly. Stored values
// are seeded before StartQuietRound, so the round begins with them in place.
class KeeperScoring : public KeeperPlay {
protected:
    // A small body on the obstacle layer that stays where it is put (kinematic bodies meet
    // triggers but not each other).
    engine::GameObject& Block(engine::Vector3 at) {
        engine::GameObject& o = app.engine().CreateObject("Block");
        // The block carries no Obstacle component; this layer, a body and a collider are enough
        // for the stack zone and the side walls to count it.
        o.setLayer(keeper::kObstacleLayer);
        o.transform().setPosition(at);
        o.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
        o.AddComponent<engine::BoxCollider2D>().setSize({0.1f, 0.1f});
        return o;
    }
    // Inside the stack zone, clear of the keeper's ring.
    engine::Vector3 InZone(int i) { return {-2.4f + 0.2f * static_cast<float>(i), 0.6f, 0}; }
};

TEST_F(KeeperScoring, ElevenInTheZoneStartAStackAndItsBreakUpShowsTheBanner) {
    StartQuietRound();
    std::vector<engine::GameObject*> blocks;
    // Blocks sit 0.2 apart and are 0.1 wide, so they don't overlap: the first is at x -2.4 and the
    // tenth at -0.6.
    for (int i = 0; i < 10; ++i) blocks.push_back(&Block(InZone(i)));
    app.Frames(2);
    EXPECT_FALSE(Shown("GUIs/InGameGUI/stackMessage")) << "ten make no stack";
    blocks.push_back(&Block(InZone(10)));
    app.Frames(2);
    EXPECT_TRUE(Shown("GUIs/InGameGUI/stackMessage"));
    EXPECT_EQ(TextAt("GUIs/InGameGUI/stackMessage"), "累积 11");
    // The eleventh block only opens the stack; points start with the next entry, so the twelfth
    // brings the score to 1.
    EXPECT_EQ(Score(), 0);
    blocks.push_back(&Block(InZone(11)));
    app.Frames(2);
    EXPECT_EQ(TextAt("GUIs/InGameGUI/stackMessage"), "累积 12");
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Count("PlusOne(Clone)"), 0) << "a stack point has no plus-one";
    // Down to 6: more than 5 below 12.
    for (int i = 0; i < 6; ++i) blocks[i]->transform().setPosition({0, 4.5f, 0});
    app.Frames(2);
    EXPECT_FALSE(Shown("GUIs/InGameGUI/stackMessage"));
    EXPECT_TRUE(Shown("GUIs/InGameGUI/stackScore"));
    // The banner names the 12 the stack had reached, not the 6 blocks still inside.
    EXPECT_EQ(TextAt("GUIs/InGameGUI/stackScore"), "累积加分 + 12!");
    // While the banner shows, entries count but nothing scores.
    for (int i = 0; i < 6; ++i) blocks[i]->transform().setPosition(InZone(i));
    // The six returning blocks make twelve again, enough for a stack at any other time, yet the
    // score stays at 1.
    app.Frames(2);
    EXPECT_EQ(Score(), 1);
    app.Seconds(2);
    EXPECT_FALSE(Shown("GUIs/InGameGUI/stackScore"));
}

TEST_F(KeeperScoring, AnObstacleLeavingASideWallScoresWithABurstAndAPlusOneInside) {
    StartQuietRound();
    engine::GameObject& block = Block({-keeper::kWallX, 1, 0});
    app.Frames(2);
    // Entering the wall pays nothing; the point comes when the block leaves it.
    EXPECT_EQ(Score(), 0);
    block.transform().setPosition({-keeper::kWallX - 2, 1, 0});
    app.Frames(1);
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Count("WallBurst(Clone)"), 1);
    engine::GameObject* plus = app.Find("PlusOne(Clone)");
    ASSERT_NE(plus, nullptr);
    // The plus-one appears at a fixed distance from the centre, not where the block went, which is
    // two units beyond the wall.
    EXPECT_FLOAT_EQ(plus->transform().position().x, -keeper::kWallPlusOneX);
    // The burst points into the view, towards x = 0.
    EXPECT_GT(app.Find("WallBurst(Clone)")->transform().forward().x, 0.99f);
    app.Seconds(3.1f);
    EXPECT_EQ(Count("WallBurst(Clone)"), 0);
}

TEST_F(KeeperScoring, ObstaclesHiddenInsideAWallAtTheDeathPayNothing) {
    StartQuietRound();
    Obstacle& inWall = DropAt(Spawner().squareObstacles, {keeper::kWallX, 2, 0}, true);
    app.Frames(2);
    // The square must still be a child of the spawner, since the death hides the spawner and
    // everything under it. That takes the square out of the wall without it having moved, and this
    // must not count as leaving.
    ASSERT_EQ(inWall.transform().parent(), &Spawner().transform());
    CharacterHitManager::instance->Hit();
    app.Frames(2);
    EXPECT_FALSE(inWall.gameObject().activeInHierarchy());
    EXPECT_EQ(Score(), 0);
}

TEST_F(KeeperScoring, OnlyTheKeepersRingCatchesAStarWhichPaysASpecialPoint) {
    StartQuietRound();
    // A second body with the keeper's tag and layer that is not the ring: a star lying on it must
    // stay untaken, so tag and layer alone are not enough.
    engine::GameObject& other = app.engine().CreateObject("KeeperCore");
    other.setTag("Keeper");
    other.setLayer(keeper::kKeeperLayer);
    other.transform().setPosition({2, 2, 0});
    other.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
    other.AddComponent<engine::CircleCollider2D>().setRadius(0.4f);

    auto* stars = engine::FindObjectOfType<StarSpawnerManager>();
    engine::GameObject& copy = engine::Instantiate(stars->starObject, &Spawner().transform());
    // The star goes to its birth height by itself in this first frame, so the test moves it only
    // afterwards.
    app.Frames(1);
    Star& star = *copy.GetComponent<Star>();
    EXPECT_NEAR(copy.transform().position().y, Star::kBornY, 0.1f);
    copy.transform().setPosition({2, 2, 0});
    app.Frames(2);
    EXPECT_FALSE(star.taken);
    // Compared as a difference, so the test does not depend on the total the round began with.
    const int before = ScoreHandler::instance->specialPoints;
    copy.transform().setPosition(Keeper().position());
    app.Frames(2);
    EXPECT_TRUE(star.taken);
    // The catch marks the star at once; the point and the star's removal are checked after this
    // wait.
    app.Seconds(0.35f);
    EXPECT_EQ(ScoreHandler::instance->specialPoints, before + 1);
    EXPECT_EQ(engine::Prefs::GetInt("SPECIALPOINTS"), before + 1);
    EXPECT_EQ(Count("Star(Clone)"), 0);
}

TEST_F(KeeperScoring, AStarNobodyCatchesIsGoneBelowThirty) {
    StartQuietRound();
    auto* stars = engine::FindObjectOfType<StarSpawnerManager>();
    engine::GameObject& copy = engine::Instantiate(stars->starObject, &Spawner().transform());
    app.Frames(1);
    // Just 0.05 above the limit, so the star's own fall carries it past -30 within the three
    // frames.
    copy.transform().setPosition({2.4f, -29.95f, 0});
    app.Frames(3);
    EXPECT_EQ(Count("Star(Clone)"), 0);
}

TEST_F(KeeperScoring, TheBestIsStoredAtEveryPointThatRaisesItAndAnnouncedOnce) {
    app.prefs().SetInt("HIGHSCORE", 2);
    StartQuietRound();
    std::vector<int> announced;
    ScoreHandler::instance->OnScoredHighscore.AddListener(
        [&](int32_t score) { announced.push_back(score); });
    GameEventsCollection& events = *GameEventsCollection::instance;
    for (int i = 1; i <= 4; ++i) {
        events.IncreaseScore(1, {0, 0, 0});
        // With 2 stored, the first two points leave the best alone, the third raises it to 3 and
        // the fourth to 4.
        EXPECT_EQ(engine::Prefs::GetInt("HIGHSCORE"), std::max(2, i)) << "point " << i;
    }
    // Only the first point past the old best is announced; the fourth raises the stored value
    // silently.
    EXPECT_EQ(announced, std::vector<int>{3});
    EXPECT_EQ(engine::Prefs::GetInt("LIFETIMESCORE"), 4);
    // The four points were given at the zero position, which shows no plus-one; the next, at
    // another position, does.
    EXPECT_EQ(Count("PlusOne(Clone)"), 0);
    events.IncreaseScore(1, {1, 1, 0});
    EXPECT_EQ(Count("PlusOne(Clone)"), 1);
    // After the death no point counts.
    CharacterHitManager::instance->Hit();
    events.IncreaseScore(1, {1, 1, 0});
    // Four points and one more make 5; the one given after the hit is dropped.
    EXPECT_EQ(Score(), 5);
}

TEST_F(KeeperScoring, StoredTotalsStopAtTheLargestWholeNumber) {
    // The largest 32-bit signed value: one more point would overflow, so the total has to stay
    // where it is.
    app.prefs().SetInt("LIFETIMESCORE", 2147483647);
    // One below the largest value, so adding 5 must stop after 1 instead of wrapping round to a
    // negative total.
    app.prefs().SetInt("SPECIALPOINTS", 2147483646);
    StartQuietRound();
    GameEventsCollection::instance->IncreaseScore(1, {0, 0, 0});
    GameEventsCollection::instance->IncreasePoint(5);
    EXPECT_EQ(engine::Prefs::GetInt("LIFETIMESCORE"), 2147483647);
    EXPECT_EQ(engine::Prefs::GetInt("SPECIALPOINTS"), 2147483647);
}

}  // namespace
}  // namespace keeper_test
