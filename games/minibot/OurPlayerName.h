// OurPlayerName: the player's floating label; it shows the stored "Name" ("a" until one is
// stored).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class OurPlayerName : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Text> text_;
};
