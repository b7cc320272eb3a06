/*
 * Keeps the round's score and special points on screen by copying them from ScoreHandler every
 * frame; with no handler the texts stay as they are. The two button methods play the menu sound
 * and then ask GUIManager to open the pause or tutorial panel.
 */
#include "games/keeper/InGameGUI.h"

#include "engine/ui/Text.h"
#include "games/keeper/GUIManager.h"
#include "games/keeper/ScoreHandler.h"
#include "games/keeper/SoundsManager.h"

#include <string>

void InGameGUI::Update() {
    ScoreHandler* scores = ScoreHandler::instance.get();
    if (!scores) return;
    if (engine::Text* t = scoreText.get()) t->setText(std::to_string(scores->score));
    if (engine::Text* t = specialPointsText.get())
        t->setText(std::to_string(scores->specialPoints));
}

void InGameGUI::OnPauseButtonClick() {
    if (SoundsManager* s = SoundsManager::instance.get()) s->PlayMenuButtonSound();
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowPauseGUI();
}

void InGameGUI::OnTutorialButtonClick() {
    if (SoundsManager* s = SoundsManager::instance.get()) s->PlayMenuButtonSound();
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowTutorialGUI();
}
