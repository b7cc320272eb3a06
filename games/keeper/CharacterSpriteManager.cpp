/*
 * Each frame levels the picture by zeroing its z angle, then copies the chosen shop item's sprite
 * onto the character's own renderer.
 */
#include "games/keeper/CharacterSpriteManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "games/keeper/ShopHandler.h"
#include "games/keeper/ShopItem.h"

void CharacterSpriteManager::Update() {
    const engine::Vector3 e = transform().eulerAngles();
    transform().setEulerAngles({e.x, e.y, 0});
    ShopHandler* shop = ShopHandler::instance.get();
    ShopItem* item = shop ? shop->shopItemToUse.get() : nullptr;
    engine::SpriteRenderer* skin = item ? item->sprite.get() : nullptr;
    // A missing shop, item or renderer leaves the current picture; an equal sprite is not set
    // again.
    if (engine::SpriteRenderer* own = sprite.get();
        own && skin && !(own->sprite() == skin->sprite()))
        own->setSprite(skin->sprite());
}
