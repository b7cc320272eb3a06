/*
 * Works out ownership from the stored purchases at the start and shows it by tint. Buying changes
 * the item at once and leaves storing the name and taking the points to ShopHandler.
 */
#include "games/keeper/ShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "games/keeper/ShopHandler.h"

#include <algorithm>

void ShopItem::Awake() {
    sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    // Kept before the shop enlarges anything, as ShopHandler both multiplies this scale and
    // returns to it.
    originalScale = transform().localScale();
}

void ShopItem::Start() {
    const std::vector<std::string> bought = ShopHandler::GetBoughtItemsNames();
    unlocked = unlockedByDefault ||
               std::find(bought.begin(), bought.end(), gameObject().name()) != bought.end();
    if (engine::SpriteRenderer* s = sprite.get())
        s->setColor(unlocked ? engine::Color::white : lockedTint);
}

void ShopItem::Buy() {
    unlocked = true;
    if (engine::SpriteRenderer* s = sprite.get()) s->setColor(engine::Color::white);
    if (ShopHandler* shop = ShopHandler::instance.get()) shop->UnlockShopItem(*this);
}
