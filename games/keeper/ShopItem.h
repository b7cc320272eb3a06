// ShopItem: one skin in the shop's row. Its object's name is its identity and what the player
// reads; it is owned when bought (a whole entry of "BOUGHTITEMS") or owned by default.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

class ShopItem : public engine::Component {
public:
    int price = 0;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Vector3 originalScale{1};
    bool unlocked = false;
    bool unlockedByDefault = false;
    engine::Color lockedTint = engine::Color::Hex(0x2a3140);

    void Awake() override;
    void Start() override;

    void Buy();
};
