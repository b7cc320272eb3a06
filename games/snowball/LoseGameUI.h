// LoseGameUI: the panel shown when the player is out with no revive left — the player's
// knock-outs, who knocked the player out, the place among the eleven characters — and the way
// back to the name screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class LoseGameUI : public engine::Component {
public:
    static constexpr float kFadeInSeconds = 0.25f;
    engine::Ref<engine::Text> KillsText;   // "击败：N"
    engine::Ref<engine::Text> ByKillText;  // "被【name】击败"
    engine::Ref<engine::Text> RankText;    // "第N名"

    // Fills the panel as it appears, so its first drawn frame is already complete.
    void OnEnable() override;
    void Back();  // the panel's button: to the name screen
};
