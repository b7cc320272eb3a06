/*
 * Drops the static references to the last controllers, panels and shop item, then puts the plain
 * values held by Game2Manager and LuckyRoll back to their starting numbers.
 */
#include "games/knife/KnifeState.h"

#include "games/knife/AudioController.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GameMaster.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/GeneralFunction.h"
#include "games/knife/KnifeCounter.h"
#include "games/knife/KnifeShop.h"
#include "games/knife/LuckyRoll.h"
#include "games/knife/MainMenu2.h"
#include "games/knife/SettingUI.h"
#include "games/knife/Sound2Manager.h"
#include "games/knife/Toast.h"

void ResetKnifeState() {
    // The instances first: with no round controller, the score and level setters refresh no
    // labels.
    AudioController::instance.reset();
    GameMaster::instance.reset();
    GamePlayManager::instance.reset();
    GeneralFunction::intance.reset();
    KnifeCounter::intance.reset();
    KnifeShop::intance.reset();
    KnifeShop::selectedItem.reset();
    MainMenu2::intance.reset();
    SettingUI::intance.reset();
    Sound2Manager::instance.reset();
    Toast::instance.reset();
    // Score and level go through their setters, while the flag and the chosen knife are assigned
    // directly.
    Game2Manager::score(0);
    Game2Manager::Stage(1);
    Game2Manager::isGameOver = false;
    Game2Manager::selectedKnifeTemplate = {};
    // Zeroes the static copy only: LuckyRoll::Awake replaces it with the stored Count preference
    // when there is one.
    LuckyRoll::count = 0;
}
