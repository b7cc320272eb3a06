// ResetKeeperState puts back every static of the keeper game and every process-wide value the
// game changes, as a fresh run has them.
#include "engine/audio/AudioListener.h"
#include "engine/host/GameService.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "games/keeper/KeeperState.h"
#include "games/keeper/ShopHandler.h"
#include "games/keeper/SoundsManager.h"
#include "tests/games/keeper/KeeperPlay.h"

namespace keeper_test {
namespace {

// Starts a round, changes more statics and engine settings by hand, then calls ResetKeeperState
// and checks that they hold their starting values again. These values belong to the process and
// not to a scene, so one left changed would carry over into a later test in the same run.
class KeeperState : public KeeperPlay {};

TEST_F(KeeperState, ResetPutsBackWhatARoundAndItsPanelsChange) {
    // Read before StartRound, because a round halves the gravity; taken later, the comparison
    // would be against the halved value.
    const engine::Vector2 normal = engine::Physics2D::gravity();
    StartRound();
    app.Frames(1);
    VantrelGameManager::startRoundOnLoad = true;
    SoundsManager::audioEnabled = false;
    engine::AudioListener::setVolume(0);
    engine::GameService::SetRefuse(true);
    // These three show that the round really changed the values; without them the checks after the
    // reset could pass with nothing to undo.
    ASSERT_FALSE(GameEventsCollection::firstStart);
    ASSERT_FALSE(engine::Input::multiTouchEnabled);
    ASSERT_TRUE(ScoreHandler::instance);
    ResetKeeperState();
    EXPECT_FALSE(VantrelGameManager::startRoundOnLoad);
    EXPECT_TRUE(SoundsManager::audioEnabled);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_TRUE(GameEventsCollection::firstStart);
    EXPECT_FLOAT_EQ(engine::Physics2D::gravity().y, normal.y);
    EXPECT_TRUE(engine::Input::multiTouchEnabled);
    EXPECT_FALSE(engine::GameService::signedIn());
    EXPECT_FALSE(ScoreHandler::instance);
    EXPECT_FALSE(VantrelGameManager::instance);
    EXPECT_FALSE(ShopHandler::instance);
    EXPECT_FALSE(ObstacleSpawnerManager::instance);
}

}  // namespace
}  // namespace keeper_test
