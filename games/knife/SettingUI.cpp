/*
 * Shows the settings panel and ties its sound switch to Game2Manager's KSound.
 */
#include "games/knife/SettingUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "games/knife/AudioController.h"
#include "games/knife/Game2Manager.h"

void SettingUI::Awake() {
    if (!intance) intance = engine::Ref<SettingUI>(*this);
}

void SettingUI::Start() {
    if (soundToggle) soundToggle->onValueChanged.RemoveAllListeners();
    if (vibrationToggle) vibrationToggle->onValueChanged.RemoveAllListeners();
    if (!soundToggle) return;
    // The switch takes the current setting before the listener is added, so this first change
    // neither writes the setting back nor plays the click.
    soundToggle->setIsOn(Game2Manager::KSound());
    soundToggle->onValueChanged.AddListener([](bool on) {
        Game2Manager::KSound(on);
        if (on) AudioController::ButtonSound();
    });
}

void SettingUI::showUI() {
    if (UIParent) UIParent->SetActive(true);
}
