// ResetTumblorState puts every static of the dash game back to what a fresh run starts with.
#include "games/tumblor/CharacterManager.h"
#include "games/tumblor/CharacterScroller.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/ScoreManager.h"
#include "games/tumblor/TumblorState.h"
#include "games/tumblor/UIManager.h"
#include "tests/games/tumblor/DashFixture.h"

namespace {

using namespace Tumblor;

// Starts a real round in the second mode, dirties the remaining statics by hand, then resets and
// checks values, instances and event listeners. Statics outlive a scene, so any that kept its
// value would leak into the next run or test.
TEST_F(DashFixture, ResetStatePutsEveryStaticBack) {
    Play("Mode2Btn");
    GameManager::isRestart = true;
    GameManager::_gameCount = 4;
    GameManager::mileStones = 9;
    CharacterManager::outOfRangeLogged = true;
    // Shows that an instance and a listener really exist before the reset; otherwise finding them
    // gone afterwards would prove nothing.
    ASSERT_TRUE(GameManager::Instance);
    ASSERT_GT(PlayerController::PlayerDied.listenerCount(), 0u);
    ResetTumblorState();
    EXPECT_FALSE(GameManager::isRestart);
    // Pressing Mode2Btn made this 1, so 0 here is a real change.
    EXPECT_EQ(GameManager::gameMode, 0);
    EXPECT_EQ(GameManager::GameCount(), 0);
    EXPECT_EQ(GameManager::mileStones, 0);
    EXPECT_FALSE(CharacterManager::outOfRangeLogged);
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_FALSE(ScoreManager::Instance);
    EXPECT_FALSE(CharacterManager::Instance);
    EXPECT_EQ(PlayerController::PlayerDied.listenerCount(), 0u);
    EXPECT_EQ(GameManager::GameStateChanged.listenerCount(), 0u);
    EXPECT_EQ(UIManager::SetMode.listenerCount(), 0u);
    EXPECT_EQ(ScoreManager::ScoreUpdated.listenerCount(), 0u);
    EXPECT_EQ(CharacterScroller::ChangeCharacter.listenerCount(), 0u);
}

}  // namespace
