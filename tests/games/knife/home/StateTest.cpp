// The knife game's statics outlive scenes; ResetKnifeState puts them back.
#include "engine/core/Engine.h"
#include "games/knife/AudioController.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GameMaster.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/GeneralFunction.h"
#include "games/knife/KnifeCounter.h"
#include "games/knife/KnifeShop.h"
#include "games/knife/KnifeShopItem.h"
#include "games/knife/KnifeState.h"
#include "games/knife/LuckyRoll.h"
#include "games/knife/MainMenu2.h"
#include "games/knife/SettingUI.h"
#include "games/knife/Sound2Manager.h"
#include "games/knife/Toast.h"

#include <gtest/gtest.h>

// Gives each static a value that differs from its fresh one, resets, then checks them one by one.
// A static added to the game later is covered here only if it gets both a value before the reset
// and a check after it.
TEST(KnifeState, ResetPutsEveryStaticBackToWhatAFreshRunStartsWith) {
    engine::Engine engine;
    // Before there is a round controller, whose labels these would refresh.
    Game2Manager::score(40);
    // The fresh stage is 1 and not 0, so 5 differs from both.
    Game2Manager::Stage(5);
    // Inactive: the components exist without waking, as instances left behind would.
    engine::GameObject& holder = engine.CreateObject("holder");
    // Must come before the components are added: on an active object they would wake and run their
    // own start-up. For the same reason the instances are assigned by hand below.
    holder.SetActive(false);
    AudioController::instance = &holder.AddComponent<AudioController>();
    GameMaster::instance = &holder.AddComponent<GameMaster>();
    GamePlayManager::instance = &holder.AddComponent<GamePlayManager>();
    GeneralFunction::intance = &holder.AddComponent<GeneralFunction>();
    KnifeCounter::intance = &holder.AddComponent<KnifeCounter>();
    KnifeShop::intance = &holder.AddComponent<KnifeShop>();
    KnifeShop::selectedItem = &holder.AddComponent<KnifeShopItem>();
    MainMenu2::intance = &holder.AddComponent<MainMenu2>();
    SettingUI::intance = &holder.AddComponent<SettingUI>();
    Sound2Manager::instance = &holder.AddComponent<Sound2Manager>();
    Toast::instance = &holder.AddComponent<Toast>();
    Game2Manager::isGameOver = true;
    // The builder does nothing; having one is enough to make the template count as set.
    Game2Manager::selectedKnifeTemplate = {"Knife7", [](engine::GameObject&) {}};
    LuckyRoll::count = 3;

    // The holder and its components are still alive here, so a static that reads as null
    // afterwards was cleared by the reset and not by its object going away.
    ResetKnifeState();

    EXPECT_FALSE(AudioController::instance);
    EXPECT_FALSE(GameMaster::instance);
    EXPECT_FALSE(GamePlayManager::instance);
    EXPECT_FALSE(GeneralFunction::intance);
    EXPECT_FALSE(KnifeCounter::intance);
    EXPECT_FALSE(KnifeShop::intance);
    EXPECT_FALSE(KnifeShop::selectedItem);
    EXPECT_FALSE(MainMenu2::intance);
    EXPECT_FALSE(SettingUI::intance);
    EXPECT_FALSE(Sound2Manager::instance);
    EXPECT_FALSE(Toast::instance);
    EXPECT_EQ(Game2Manager::score(), 0);
    EXPECT_EQ(Game2Manager::Stage(), 1);
    EXPECT_FALSE(Game2Manager::isGameOver);
    EXPECT_FALSE(Game2Manager::selectedKnifeTemplate);
    EXPECT_EQ(LuckyRoll::count, 0);
}
