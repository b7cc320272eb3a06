// ShopItemContainer: the parent of the shop's skins; moving it sideways scrolls the row.
#pragma once

#include "engine/core/Component.h"

class ShopItemContainer : public engine::Component {
public:
    static inline engine::Ref<ShopItemContainer> instance;

    void Awake() override { instance = this; }
};
