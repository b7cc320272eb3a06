// The keeper round "scene" played headless: the keeper's drag, the obstacles' points, arrows,
// the death, the pools and the gravity a round halves.
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "games/keeper/CharacterHitManager.h"
#include "games/keeper/KeeperContent.h"
#include "games/keeper/ObstacleHitManager.h"
#include "tests/games/keeper/KeeperPlay.h"

#include <algorithm>
#include <cmath>

namespace keeper_test {
namespace {

// Counts the contacts its object's colliders begin with the keeper.
class KeeperTouches : public engine::Component {
public:
    int touches = 0;
    void OnCollisionEnter2D(engine::Collision2D& c) override {
        if (c.gameObject && c.gameObject->CompareTag("Keeper")) ++touches;
    }
};

class KeeperRound : public KeeperPlay {
protected:
    // Pieces flung aside would score at the side walls: these tests count the keeper's points.
    void WithoutWalls() {
        for (const char* wall : {"LeftWall", "RightWall"}) app.Find(wall)->SetActive(false);
    }
    void PauseAndGoHome() {
        app.Press("OnPauseButtonClick");
        app.Frames(12);  // the panel pops in
        app.Press("onHomeButtonClick");
    }
    engine::Vector3 RingTop() { return Keeper().position() + engine::Vector3{0, 0.45f, 0}; }
    // Sets a piece onto the keeper's ring, still, so that the two begin a contact.
    void Touch(engine::GameObject& piece) {
        piece.transform().setPosition(RingTop());
        if (auto* body = piece.GetComponent<engine::Rigidbody2D>()) body->setVelocity({0, 0});
        app.Frames(3);
    }
};

TEST_F(KeeperRound, TheKeeperCoversTwentyUnitsASecondAcrossAndLandsOnTheFinger) {
    StartQuietRound();
    const engine::Vector3 from = Keeper().position();
    const engine::Vector3 target{2.5f, 0.8f, 0};
    DragKeeperTo(target, 1);
    const engine::Vector3 one = Keeper().position();
    // One step of 1/60 s: a third of a unit across, and up in proportion.
    EXPECT_NEAR(one.x - from.x, 20.0f / 60, 1e-3f);
    EXPECT_NEAR((one.y - from.y) / (one.x - from.x), (target.y - from.y) / (target.x - from.x),
                1e-3f);
    DragKeeperTo(target, 8);
    EXPECT_NEAR(Keeper().position().x, target.x, 1e-4f);
    EXPECT_NEAR(Keeper().position().y, target.y, 1e-4f);
    // Straight below the keeper: there at once.
    DragKeeperTo({2.5f, -0.2f, 0}, 1);
    EXPECT_NEAR(Keeper().position().y, -0.2f, 1e-4f);
    Release();
    app.Frames(5);
    EXPECT_NEAR(Keeper().position().y, -0.2f, 1e-4f) << "let go, it stays";
}

TEST_F(KeeperRound, ASquareTheKeeperTouchesThreeTimesScoresOnePoint) {
    StartQuietRound();
    WithoutWalls();
    Obstacle& square = DropAt(Spawner().squareObstacles, {0, 0.2f, 0});
    square.transform().setLocalScale({0.5f, 0.5f, 1});
    auto& touches = square.gameObject().AddComponent<KeeperTouches>();
    for (int i = 0; i < 3; ++i) {
        // The square lands on the ring; the keeper then drops away under it for the next landing.
        ASSERT_TRUE(app.RunUntil([&] { return touches.touches == i + 1; }, 3))
            << "touch " << i << " at " << square.transform().position().x << ","
            << square.transform().position().y << " touches " << touches.touches;
        DragKeeperTo(Keeper().position() - engine::Vector3{0, 0.35f, 0}, 1);
    }
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Count("PlusOne(Clone)"), 1);
}

TEST_F(KeeperRound, ARotatorScoresForEachPieceAndAStickOnceForAllOfItsPieces) {
    StartQuietRound();
    WithoutWalls();
    Obstacle& rotator = DropAt(Spawner().rotatorObstacles, {0, 1.5f, 0}, true);
    ASSERT_EQ(rotator.specialPieces.size(), 3u);
    for (auto& piece : rotator.specialPieces) {
        Touch(*piece);
        Float(rotator);
    }
    EXPECT_EQ(Score(), 3);
    EXPECT_TRUE(std::all_of(rotator.specialHits.begin(), rotator.specialHits.end(),
                            [](bool hit) { return hit; }));
    // Every piece is off the rotator now, and none of them turns any more.
    for (auto& piece : rotator.specialPieces)
        EXPECT_NE(piece->transform().parent(), &rotator.transform());

    Obstacle& stick = DropAt(Spawner().stickObstacles, {0, 1.5f, 0}, true);
    ASSERT_GE(stick.specialPieces.size(), 3u);
    for (auto& piece : stick.specialPieces) EXPECT_EQ(piece->transform().parent(), nullptr);
    Touch(*stick.specialPieces[0]);
    Touch(*stick.specialPieces[2]);
    EXPECT_EQ(Score(), 4);
}

TEST_F(KeeperRound, AnObstacleStrikingAnotherScoresNothingButBreaksARotatorsPiece) {
    StartQuietRound();
    WithoutWalls();
    DragKeeperTo({-2.5f, 3, 0}, 20);
    Obstacle& rotator = DropAt(Spawner().rotatorObstacles, {1, 0, 0}, true);
    Obstacle& square = DropAt(Spawner().squareObstacles, {1, 0, 0});
    square.transform().setPosition(rotator.specialPieces[1]->transform().position());
    app.Frames(3);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(square.hit);
    EXPECT_TRUE(std::any_of(rotator.specialHits.begin(), rotator.specialHits.end(),
                            [](bool hit) { return hit; }));
}

// Where an arrow dropped at `from` crosses the way to the character, `part` of the way along.
engine::Vector3 OnTheArrowsWay(engine::Vector3 from, float part) {
    return from + (keeper::kCharacterAt - from) * part;
}

TEST_F(KeeperRound, AnArrowTheRingBreaksScoresAndIsBackInItsPoolHalfASecondLater) {
    StartQuietRound();
    const engine::Vector3 from{1.5f, 4, 0};
    DragKeeperTo(OnTheArrowsWay(from, 0.55f), 30);
    Release();
    const size_t pooled = Spawner().arrowObstacles.size();
    Obstacle& arrow = DropAt(Spawner().arrowObstacles, from);
    ASSERT_TRUE(app.RunUntil([&] { return Score() == 1; }, 4));
    EXPECT_EQ(Count("PlusOne(Clone)"), 1);
    EXPECT_EQ(Count("SpecialArrowParticle(Clone)"), 1);
    EXPECT_FALSE(arrow.GetComponent<engine::SpriteRenderer>()->enabled()) << "it vanishes";
    app.Seconds(0.55f);
    EXPECT_FALSE(arrow.gameObject().activeSelf());
    EXPECT_EQ(Spawner().arrowObstacles.size(), pooled);
    EXPECT_EQ(Spawner().arrowObstacles.back().get(), &arrow);
    EXPECT_FALSE(CharacterHitManager::instance->hasBeenHit);
    EXPECT_EQ(State(), GameState::game);
}

TEST_F(KeeperRound, AnArrowThatReachesTheCharacterEndsTheRoundWithoutAPoint) {
    StartQuietRound();
    DragKeeperTo({-2.4f, 3.5f, 0}, 30);
    Release();
    DropAt(Spawner().arrowObstacles, {1.5f, 4, 0});
    // 7.6 units at 2.2 a second.
    ASSERT_TRUE(app.RunUntil([&] { return State() == GameState::gameover; }, 4.5f));
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(CharacterHitManager::instance->hasBeenHit);
    EXPECT_TRUE(Shown("flash"));
    EXPECT_FALSE(Shown("ObstacleSpawner"));
    // The game-over panel a second later, the flash gone within half a second.
    app.Seconds(1.05f);
    EXPECT_TRUE(Shown("GUIs/GameOverGUI"));
    EXPECT_FALSE(Shown("flash"));
    EXPECT_FALSE(Shown("GUIs/InGameGUI"));
}

TEST_F(KeeperRound, AnObstacleInTheCharactersTriggerSetsItFreeAndKnocksThePictureAside) {
    StartQuietRound();
    DragKeeperTo({-2.4f, 3.5f, 0}, 30);
    Release();
    Obstacle& square =
        DropAt(Spawner().squareObstacles, keeper::kCharacterAt + engine::Vector3{0, 1.2f, 0});
    ASSERT_TRUE(app.RunUntil([&] { return State() == GameState::gameover; }, 2));
    EXPECT_EQ(square.transform().parent(), nullptr) << "free to fall on its own";
    engine::GameObject& picture = *app.Find("playerSprite");
    EXPECT_EQ(picture.transform().parent(), nullptr);
    ASSERT_NE(picture.GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_EQ(app.Find("playerParticle"), nullptr);
    const float x = picture.transform().position().x;
    app.Seconds(0.5f);
    EXPECT_NE(picture.transform().position().x, x);
    EXPECT_GT(std::abs(picture.GetComponent<engine::Rigidbody2D>()->angularVelocity()), 0);
    EXPECT_EQ(Score(), 0);
}

TEST_F(KeeperRound, PoolsThatRunDryDropNothingAndTheNextAttemptSkipsItsPause) {
    Open();
    // The spawner waits inactive until the round starts: its counts can still be changed.
    ObstacleSpawner& spawner = *app.Find("ObstacleSpawner")->GetComponent<ObstacleSpawner>();
    spawner.squares = 1;
    spawner.circles = spawner.rotators = spawner.arrows = spawner.sticks = spawner.longs = 0;
    app.Press("OnPlayButtonClick");
    bool jumped = false;
    app.RunUntil(
        [&] {
            jumped = jumped || spawner.jumpTimer;
            return false;
        },
        8);
    EXPECT_TRUE(jumped);
    EXPECT_LE(Count("Square(Clone)"), 1);
    EXPECT_EQ(Count("Circle(Clone)") + Count("Arrow(Clone)") + Count("Long(Clone)"), 0);
}

TEST_F(KeeperRound, AnObstacleBelowThirtyGoesBackToTheEndOfItsPoolHiddenAtTheSpawner) {
    StartQuietRound();
    for (ObstaclePool* pool : {&Spawner().longObstacles, &Spawner().squareObstacles}) {
        Obstacle& o = DropAt(*pool, {2.2f, 0, 0});
        o.transform().setPosition({2.2f, -29.9f, 0});
        ASSERT_TRUE(app.RunUntil([&] { return !o.gameObject().activeSelf(); }, 1));
        EXPECT_EQ(pool->back().get(), &o);
        EXPECT_NEAR(o.transform().position().y, keeper::kSpawnerAt.y, 1e-4f);
        EXPECT_LE(std::abs(o.transform().position().x), 2.0f);
    }
}

TEST_F(KeeperRound, TwoRoundsAndAnAbandonedOneLeaveTheGravityAsItWas) {
    const engine::Vector2 normal = engine::Physics2D::gravity();
    for (int round = 0; round < 2; ++round) {
        StartRound();
        EXPECT_FLOAT_EQ(engine::Physics2D::gravity().y, normal.y / 2);
        CharacterHitManager::instance->Hit();
        app.Seconds(1.1f);
        EXPECT_FLOAT_EQ(engine::Physics2D::gravity().y, normal.y) << "round " << round;
    }
    // Pause, home: the round is abandoned with the gravity halved, and the next round keeps it.
    StartRound();
    PauseAndGoHome();
    app.Frames(2);
    EXPECT_EQ(app.scene(), "scene");
    EXPECT_FLOAT_EQ(engine::Physics2D::gravity().y, normal.y / 2);
    app.Press("OnPlayButtonClick");
    app.Frames(2);
    EXPECT_FLOAT_EQ(engine::Physics2D::gravity().y, normal.y / 2);
    // Abandoned again, then back to the hub: the knife and dash games get their gravity back.
    PauseAndGoHome();
    app.Frames(2);
    app.Press("OnBackMainButtonClick");
    app.Frames(2);
    EXPECT_EQ(app.scene(), "GameStart1");
    EXPECT_FLOAT_EQ(engine::Physics2D::gravity().y, normal.y);
    EXPECT_TRUE(GameEventsCollection::firstStart);
}

}  // namespace
}  // namespace keeper_test
