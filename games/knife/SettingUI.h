// SettingUI: the knife game's settings panel (sound and vibration switches) on the persistent
// canvas; the home and the round open it with showUI.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

class SettingUI : public engine::Component {
public:
    static inline engine::Ref<SettingUI> intance;  // the first one

    engine::Ref<engine::Toggle> soundToggle, vibrationToggle;
    engine::Ref<engine::GameObject> UIParent;  // the panel

    void Awake() override;
    void Start() override;
    void showUI();
};
