// CharacterSpriteManager: keeps the character's picture upright and dressed in the skin chosen
// in the shop. The character's death switches it off, so the falling picture spins freely.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class CharacterSpriteManager : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprite;

    void Update() override;
};
