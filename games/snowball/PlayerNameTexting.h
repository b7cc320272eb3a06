// PlayerNameTexting: the player's floating label shows the stored name every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class PlayerNameTexting : public engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Text> text_;
};
