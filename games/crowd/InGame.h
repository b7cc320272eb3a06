// InGame: the in-game panel — the top three living groups in their colours, the biggest group's
// kills and the round's clock.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <array>

class GameTimer;

class InGame : public engine::Component {
public:
    std::array<engine::Ref<engine::Text>, 3> lines;
    engine::Ref<engine::Text> killsText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<GameTimer> timer;

    void FixedUpdate() override;
};
