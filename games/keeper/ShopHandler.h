// ShopHandler: the skin shop's row. Set up once a scene load: the skin in use, the items in
// order laid out side by side, multi-touch off. While the shop shows, the row follows the
// finger at 1/50 unit a pixel, slides on with the swipe's momentum, then snaps the nearest
// skin to the centre and shows it at three times its size.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

class ShopItem;

class ShopHandler : public engine::Component {
public:
    static inline engine::Ref<ShopHandler> instance;

    engine::Vector3 centerScreen{0};
    std::vector<engine::Ref<ShopItem>> shopItems;
    engine::Ref<ShopItem> selectedItem;
    engine::Ref<ShopItem> shopItemToUse;
    static inline const std::string boughtItemsKey = "BOUGHTITEMS";
    static inline const std::string shopItemToUseKey = "SHOPITEMTOUSE";

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    void GetShopItems();
    void SpawnShopItems(std::vector<engine::Ref<ShopItem>>& items);
    ShopItem* getNearestItem();
    void moveNearestItemToCenter();
    void enlargeSelectedItem();
    void resizeAllItems();
    // The names in "BOUGHTITEMS", each a whole entry; empty entries are skipped (and logged).
    static std::vector<std::string> GetBoughtItemsNames();
    void UnlockShopItem(ShopItem& item);
    void SetShopItemToUse(ShopItem& shopItem);
    // The shop opens: its camera, the swipe tracker and this handler act until Deactivate,
    // which also hides the shop's panel.
    void Activate();
    void Deactivate();

    // World units the row moves for a pixel of finger movement.
    static constexpr float kUnitsPerPixel = 1.0f / 50;

private:
    void LoadShopItemToUse();
};
