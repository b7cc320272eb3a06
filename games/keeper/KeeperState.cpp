/*
 * Clears the game's static state in two steps: first the instance reference of each listed class,
 * then the flags and the engine-wide settings. The list is written out by hand, so a class that
 * gains a static instance needs its own line here, or its old reference outlives the reset.
 */
#include "games/keeper/KeeperState.h"

#include "engine/audio/AudioListener.h"
#include "engine/host/GameService.h"
#include "engine/input/Input.h"
#include "games/keeper/CharacterHitManager.h"
#include "games/keeper/CharacterManager.h"
#include "games/keeper/FBLikeToUnlock.h"
#include "games/keeper/GUIManager.h"
#include "games/keeper/GameEventsCollection.h"
#include "games/keeper/GraphicsManager.h"
#include "games/keeper/InGameGUI.h"
#include "games/keeper/Leaderboard.h"
#include "games/keeper/MainMenuGUI.h"
#include "games/keeper/ObstacleSpawnerManager.h"
#include "games/keeper/RateManager.h"
#include "games/keeper/RateUsPopup.h"
#include "games/keeper/ScoreHandler.h"
#include "games/keeper/ScrollHandler.h"
#include "games/keeper/ShopCamera.h"
#include "games/keeper/ShopGUI.h"
#include "games/keeper/ShopHandler.h"
#include "games/keeper/ShopItemContainer.h"
#include "games/keeper/SoundsManager.h"
#include "games/keeper/VantrelGameManager.h"

void ResetKeeperState() {
    CharacterHitManager::instance.reset();
    CharacterManager::instance.reset();
    FBLikeToUnlock::instance.reset();
    GUIManager::instance.reset();
    GameEventsCollection::instance.reset();
    GraphicsManager::instance.reset();
    InGameGUI::instance.reset();
    Leaderboard::instance.reset();
    MainMenuGUI::instance.reset();
    ObstacleSpawnerManager::instance.reset();
    RateManager::instance.reset();
    RateUsPopup::instance.reset();
    ScoreHandler::instance.reset();
    ScrollHandler::instance.reset();
    ShopCamera::instance.reset();
    ShopGUI::instance.reset();
    ShopHandler::instance.reset();
    ShopItemContainer::instance.reset();
    SoundsManager::instance.reset();
    VantrelGameManager::instance.reset();
    // A leftover true would carry a restart asked for in the last run into the next load.
    VantrelGameManager::startRoundOnLoad = false;
    GameEventsCollection::RestoreGravity();
    GameEventsCollection::ResetLeaveHook();
    SoundsManager::audioEnabled = true;
    // The volume and the multi-touch switch belong to the engine rather than to a scene, so a
    // muted listener would stay muted for whatever runs next.
    engine::AudioListener::setVolume(1);
    engine::Input::multiTouchEnabled = true;
    engine::GameService::Reset();
}
