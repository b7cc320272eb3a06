/*
 * Ties the page's visibility to the time scale: showing it sets 0, hiding it sets 1. The sound
 * icon is read from the shared switch every frame, so it also follows changes made elsewhere.
 */
#include "games/keeper/TutorialGUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "games/keeper/SoundsManager.h"

void TutorialGUI::Update() {
    if (engine::Image* image = soundButton.get())
        image->sprite = SoundsManager::audioEnabled ? soundEnabledImage : soundDisabledImage;
}

void TutorialGUI::Activate() {
    engine::Prefs::SetInt(tutorialShownKey, 1);
    engine::Time::setTimeScale(0);
    gameObject().SetActive(true);
}

void TutorialGUI::Deactivate() {
    engine::Time::setTimeScale(1);
    gameObject().SetActive(false);
}

void TutorialGUI::OnCloseButtonClick() {
    if (SoundsManager* s = SoundsManager::instance.get()) s->PlayMenuButtonSound();
    Deactivate();
}

void TutorialGUI::onHomeButtonClick() {
    engine::LoadScene(engine::ActiveSceneName());
    // Leaving by the home button must also undo the 0 set by Activate, so that the reloaded scene
    // doesn't begin with time stopped.
    Deactivate();
}

void TutorialGUI::OnSoundButtonClick() {
    SoundsManager::audioEnabled = !SoundsManager::audioEnabled;
}
