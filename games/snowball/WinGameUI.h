// WinGameUI: the panel shown when every bot is out — the player first, then the four bots with
// the most knock-outs, most first — with a revive button and the way on to the next level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <array>

namespace engine {
class Text;
}

class WinGameUI : public engine::Component {
public:
    static constexpr float kFadeInSeconds = 0.25f;
    static constexpr int kBotRows = 4;

    engine::Ref<engine::GameObject> ReviveButton;  // shown only when videos are offered
    engine::Ref<engine::Text> PlayerName;
    engine::Ref<engine::Text> PlayerKills;
    std::array<engine::Ref<engine::Text>, kBotRows> BotNames;  // rows two to five
    std::array<engine::Ref<engine::Text>, kBotRows> BotKills;

    // Fills the panel as it appears, so its first drawn frame is already complete.
    void OnEnable() override;
    void Back();  // the next-level button: one level up, a random level scene

private:
    void ShowBots();
};
