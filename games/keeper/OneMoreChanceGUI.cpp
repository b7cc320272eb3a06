/*
 * Answers the panel's two buttons. Both play the click and hide the panel; only the game-over
 * button goes on to touch the round.
 */
#include "games/keeper/OneMoreChanceGUI.h"

#include "games/keeper/GUIManager.h"
#include "games/keeper/SoundsManager.h"
#include "games/keeper/VantrelGameManager.h"

void OneMoreChanceGUI::OnOneMoreChanceButtonClick() {
    if (SoundsManager* s = SoundsManager::instance.get()) s->PlayMenuButtonSound();
    if (GUIManager* gui = GUIManager::instance.get()) gui->HideOneMoreChanceGUI();
}

void OneMoreChanceGUI::OnGameOverButtonClick() {
    if (SoundsManager* s = SoundsManager::instance.get()) s->PlayMenuButtonSound();
    if (GUIManager* gui = GUIManager::instance.get()) gui->HideOneMoreChanceGUI();
    if (VantrelGameManager* round = VantrelGameManager::instance.get()) {
        // Set before GameOver, so whatever that call runs already finds the chance used up.
        round->oneMoreChanceUsed = true;
        round->GameOver(0);
    }
}
