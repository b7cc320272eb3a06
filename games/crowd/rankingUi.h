// rankingUi: the small ranking block — the three biggest living groups — beside the in-game
// board.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <array>

class rankingUi : public engine::Component {
public:
    std::array<engine::Ref<engine::Text>, 3> lines;

    void Start() override;
    void Update() override;
};
