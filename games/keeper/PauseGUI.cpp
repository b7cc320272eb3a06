/*
 * Freezes time while the panel is up and keeps the sound icon in step with the shared audio
 * switch, which it reads again at each update.
 */
#include "games/keeper/PauseGUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "games/keeper/SoundsManager.h"

void PauseGUI::Update() {
    if (engine::Image* image = soundButton.get())
        image->sprite = SoundsManager::audioEnabled ? soundEnabledImage : soundDisabledImage;
}

void PauseGUI::Activate() {
    // Must be read before the scale becomes 0, or closing the panel would restore a stopped clock.
    timeScaleBeforePause = engine::Time::timeScale();
    engine::Time::setTimeScale(0);
    gameObject().SetActive(true);
}

void PauseGUI::Deactivate(float newTimeScale) {
    engine::Time::setTimeScale(newTimeScale);
    gameObject().SetActive(false);
}

void PauseGUI::OnCloseButtonClick() {
    Deactivate(timeScaleBeforePause);
}

void PauseGUI::onHomeButtonClick() {
    // Uses 1 rather than the saved scale, since this round is being dropped.
    Deactivate(1);
    engine::LoadScene(engine::ActiveSceneName());
}

void PauseGUI::OnSoundButtonClick() {
    SoundsManager::audioEnabled = !SoundsManager::audioEnabled;
}
