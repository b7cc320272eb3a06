// GameTimer: the round's clock, counting targetTime down while the round runs and showing it as
// "MM:SS"; at 0 it shows "T-UP!" and ends the round by time-out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

class GameTimer : public engine::Component {
public:
    float targetTime = 60;  // seconds left
    engine::Ref<engine::Text> timerText;

    void Update() override;
    // The text of the clock: "MM:SS" of the whole seconds left.
    static std::string Format(float seconds);
    const std::string& text() const { return text_; }

private:
    std::string text_ = "01:00";
    int lastWhole_ = -1;
};
