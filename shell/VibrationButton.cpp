/*
 * Keeps one static switch in step with a stored integer: Start reads it, a toggle flips and writes
 * it, and Update picks the picture from it.
 */
#include "shell/VibrationButton.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"

void VibrationButton::Awake() {
    instance = this;
}

void VibrationButton::Start() {
    vibrationEnabled = engine::Prefs::GetInt(vibrationModeKey, 1) != 0;
}

void VibrationButton::Update() {
    // Index 0 is the picture for on, the reverse of the stored 1 for on.
    if (buttonImage) buttonImage->sprite = vibrationSprites[vibrationEnabled ? 0 : 1];
}

void VibrationButton::ToggleVibrationMode() {
    vibrationEnabled = !vibrationEnabled;
    engine::Prefs::SetInt(vibrationModeKey, vibrationEnabled ? 1 : 0);
}
