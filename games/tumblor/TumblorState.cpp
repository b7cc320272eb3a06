/*
 * Clears the game's statics one by one: instance references are emptied, event listeners dropped,
 * flags and counters set back. A new static that outlives a scene needs its own line here, or its
 * value carries over into the next run.
 */
#include "games/tumblor/TumblorState.h"

#include "games/tumblor/BoundaryController.h"
#include "games/tumblor/CharacterManager.h"
#include "games/tumblor/CharacterScroller.h"
#include "games/tumblor/CoinManager.h"
#include "games/tumblor/DailyRewardController.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/ScoreManager.h"
#include "games/tumblor/SoundManager.h"
#include "games/tumblor/TumblorKeys.h"
#include "games/tumblor/UIManager.h"

void ResetTumblorState() {
    using namespace Tumblor;
    GameManager::Instance.reset();
    // A listener left on a static event would be called in the next run beside the newly added
    // ones.
    GameManager::GameStateChanged.RemoveAllListeners();
    GameManager::isRestart = false;
    GameManager::gameMode = 0;
    GameManager::mileStones = 0;
    GameManager::_gameCount = 0;
    ObjectPool::Instance.reset();
    BoundaryController::Instance.reset();
    // KeepFirst removes a newcomer while its reference still holds another living instance, so a
    // service's reference has to be empty before the next scene is built.
    ScoreManager::Instance.reset();
    ScoreManager::ScoreUpdated.RemoveAllListeners();
    ScoreManager::HighscoreUpdated.RemoveAllListeners();
    CoinManager::Instance.reset();
    CoinManager::CoinsUpdated.RemoveAllListeners();
    SoundManager::Instance.reset();
    SoundManager::MusicStatusChanged.RemoveAllListeners();
    SoundManager::SoundStatusChanged.RemoveAllListeners();
    CharacterManager::Instance.reset();
    CharacterManager::outOfRangeLogged = false;
    CharacterScroller::Instance.reset();
    CharacterScroller::ChangeCharacter.RemoveAllListeners();
    DailyRewardController::Instance.reset();
    PlayerController::PlayerDied.RemoveAllListeners();
    UIManager::Instance.reset();
    UIManager::SetMode.RemoveAllListeners();
    keys::ResetLogged();
}
