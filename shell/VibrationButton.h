// VibrationButton: the vibration switch. The choice is stored under "Vibration_Mode" (1 on, 0 off;
// on when nothing is stored) and the button's picture shows it every frame. No game vibrates yet;
// vibrationEnabled is there for the first one that does.
#pragma once

#include "engine/core/Component.h"

#include <array>
#include <string>

namespace engine {
class Image;
}

class VibrationButton : public engine::Component {
public:
    std::string vibrationModeKey = "Vibration_Mode";
    engine::Ref<engine::Image> buttonImage;
    std::array<std::string, 2> vibrationSprites;  // sprite names: on, off

    static inline bool vibrationEnabled = true;
    static inline engine::Ref<VibrationButton> instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ToggleVibrationMode();
};
