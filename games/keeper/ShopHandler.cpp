/*
 * Lays the skins out once, then moves the row, picks a skin and stores the player's choices. In
 * each update a held finger drags the container; after release the momentum left in ScrollHandler
 * moves it, and once that is 0 the nearest skin becomes selectedItem, which ShopGUI shows.
 * Activate and Deactivate switch the camera, the swipe tracker and this handler together.
 * Purchases and the skin in use are kept in preferences by object name, so renaming a skin's
 * object cuts it off from what was stored.
 */
#include "games/keeper/ShopHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/keeper/KeeperContent.h"
#include "games/keeper/ScoreHandler.h"
#include "games/keeper/ScrollHandler.h"
#include "games/keeper/ShopCamera.h"
#include "games/keeper/ShopGUI.h"
#include "games/keeper/ShopItem.h"
#include "games/keeper/ShopItemContainer.h"

#include <algorithm>
#include <cmath>

namespace {

// World width as drawn. An item without a renderer counts as 0 wide, but still gets its place in
// the row.
float WidthOf(const ShopItem& item) {
    engine::SpriteRenderer* s = item.sprite.get();
    return s ? s->bounds().size().x : 0;
}

}  // namespace

// The items must be collected and sorted before they are laid out, and the first one is selected
// so the panel has something to show. The handler then switches itself off, and Activate turns it
// on when the shop opens.
void ShopHandler::Start() {
    LoadShopItemToUse();
    GetShopItems();
    engine::Input::multiTouchEnabled = false;
    if (ShopCamera* shopCamera = ShopCamera::instance.get())
        if (engine::Camera* camera = shopCamera->currentCamera.get()) {
            const engine::Vector3 middle{static_cast<float>(engine::Screen::width() / 2),
                                         static_cast<float>(engine::Screen::height() / 2),
                                         camera->nearClipPlane()};
            centerScreen = camera->ScreenToWorldPoint(middle);
            centerScreen.x += shopCamera->transform().localPosition().x;
        }
    SpawnShopItems(shopItems);
    if (!shopItems.empty()) selectedItem = shopItems.front();
    setEnabled(false);
}

// With nothing stored, the first child's name serves as the default and is found like any other. A
// stored name that matches no ShopItem ends at the first child too, with a warning, and the stored
// value is left as it was.
void ShopHandler::LoadShopItemToUse() {
    ShopItemContainer* container = ShopItemContainer::instance.get();
    std::string first;
    if (container && container->transform().childCount() > 0)
        first = container->transform().GetChild(0).gameObject().name();
    const std::string name = keeper::ReadString(shopItemToUseKey, first);
    engine::Transform* found = container ? container->transform().Find(name) : nullptr;
    shopItemToUse = found ? found->gameObject().GetComponent<ShopItem>() : nullptr;
    if (!shopItemToUse && container && container->transform().childCount() > 0) {
        // A damaged or outdated setting would leave the character without a skin.
        engine::log::Warn("keeper: the stored skin \"{}\" is no shop item; wearing \"{}\"", name,
                          first);
        shopItemToUse = container->transform().GetChild(0).gameObject().GetComponent<ShopItem>();
    }
}

void ShopHandler::GetShopItems() {
    std::vector<ShopItem*> found = engine::FindObjectsOfType<ShopItem>(true);
    // Sibling order becomes row order. Update relies on this when it treats the front and back of
    // the list as the two ends of the row.
    std::stable_sort(found.begin(), found.end(), [](const ShopItem* a, const ShopItem* b) {
        return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
    shopItems.assign(found.begin(), found.end());
}

void ShopHandler::SpawnShopItems(std::vector<engine::Ref<ShopItem>>& items) {
    ShopItemContainer* container = ShopItemContainer::instance.get();
    if (!container) return;
    const engine::Vector3 origin = container->transform().position();
    float x = origin.x;
    float previousWidth = 0;
    bool firstItem = true;
    for (auto& ref : items) {
        ShopItem* item = ref.get();
        if (!item) continue;
        const float width = WidthOf(*item);
        // Half of each neighbour plus 1 leaves a gap of one unit between edges. With widths 2, 4
        // and 2 from x = 0, the centres fall at 0, 4 and 8.
        if (!firstItem) x += previousWidth / 2 + width / 2 + 1;
        item->transform().setPosition({x, origin.y, origin.z});
        previousWidth = width;
        firstItem = false;
    }
}

void ShopHandler::Update() {
    ShopItemContainer* container = ShopItemContainer::instance.get();
    ScrollHandler* scroll = ScrollHandler::instance.get();
    if (!container || !scroll) return;
    engine::Transform& row = container->transform();
    // A new press shrinks the enlarged skin back before the row moves, so only the skin that
    // settles next is shown large.
    if (engine::Input::GetMouseButtonDown(0)) resizeAllItems();
    if (engine::Input::GetMouseButton(0)) {
        row.Translate({scroll->positionVariation * kUnitsPerPixel, 0, 0}, engine::Space::World);
        return;
    }
    ShopItem* nearest = getNearestItem();
    if (!nearest) return;
    // Stops the slide at either end, so momentum can't carry the row out of view. A nearest item
    // exists here, so the list is not empty and front and back are valid.
    if (nearest == shopItems.front().get() || nearest == shopItems.back().get())
        scroll->scrollPower = 0;
    row.Translate({scroll->scrollPower * kUnitsPerPixel, 0, 0}, engine::Space::World);
    // Until the slide has stopped, selectedItem keeps its earlier value, so the panel doesn't
    // flicker through every skin that passes.
    if (scroll->scrollPower == 0) {
        selectedItem = nearest;
        moveNearestItemToCenter();
        enlargeSelectedItem();
    }
}

// Returns null when no item is alive or none is closer than 100000 units. On a tie the earlier one
// in the row wins, because the test is strictly less.
ShopItem* ShopHandler::getNearestItem() {
    ShopItem* nearest = nullptr;
    float best = 100000;
    for (auto& ref : shopItems) {
        ShopItem* item = ref.get();
        if (!item) continue;
        const float d = engine::math::Distance(item->transform().position(), centerScreen);
        if (d < best) {
            best = d;
            nearest = item;
        }
    }
    return nearest;
}

void ShopHandler::moveNearestItemToCenter() {
    ShopItem* nearest = getNearestItem();
    if (!nearest) return;
    // Measured once before the loop, so every item shifts by the same amount and the gaps hold.
    // The items move here, not their container.
    const float offset = centerScreen.x - nearest->transform().position().x;
    // The step shrinks with the distance, which eases the row in: 2 units off at 0.02 s a frame
    // moves 0.4. MoveTowards stops at the target, so a slow frame can't overshoot.
    const float step = std::fabs(offset) * 10 * engine::Time::deltaTime();
    for (auto& ref : shopItems)
        if (ShopItem* item = ref.get()) {
            const engine::Vector3 at = item->transform().position();
            item->transform().setPosition(
                engine::math::MoveTowards(at, {at.x + offset, at.y, at.z}, step));
        }
}

void ShopHandler::enlargeSelectedItem() {
    ShopItem* item = selectedItem.get();
    // Runs every frame while the row rests, but acts only on an item still at its original scale.
    if (item && item->transform().localScale() == item->originalScale)
        item->transform().setLocalScale(item->originalScale * 3.0f);
}

void ShopHandler::resizeAllItems() {
    for (auto& ref : shopItems)
        if (ShopItem* item = ref.get()) item->transform().setLocalScale(item->originalScale);
}

// Splits on commas, so an item's name must not contain one. "a,b," gives a and b, as the loop ends
// right after the last comma; "a,,b" gives the same two and counts one empty entry.
std::vector<std::string> ShopHandler::GetBoughtItemsNames() {
    const std::string stored = keeper::ReadString(boughtItemsKey);
    std::vector<std::string> names;
    size_t start = 0;
    int empty = 0;
    while (start < stored.size()) {
        // A missing comma gives npos, which min turns into the end of the text, so a last entry
        // without a comma is still read.
        const size_t comma = std::min(stored.find(',', start), stored.size());
        if (comma == start)
            ++empty;
        else
            names.push_back(stored.substr(start, comma - start));
        start = comma + 1;
    }
    if (empty > 0)
        engine::log::Warn("keeper: \"{}\" holds {} empty entries; they are skipped", boughtItemsKey,
                          empty);
    return names;
}

void ShopHandler::UnlockShopItem(ShopItem& item) {
    const std::vector<std::string> bought = GetBoughtItemsNames();
    const std::string& name = item.gameObject().name();
    // Compares whole entries, so owning "Redder" does not count as owning "Red". The added comma
    // closes the entry for the next one.
    if (std::find(bought.begin(), bought.end(), name) == bought.end())
        engine::Prefs::SetString(boughtItemsKey, keeper::ReadString(boughtItemsKey) + name + ",");
    if (ScoreHandler* scores = ScoreHandler::instance.get())
        scores->removeSpecialPoints(item.price);
}

void ShopHandler::SetShopItemToUse(ShopItem& shopItem) {
    shopItemToUse = &shopItem;
    engine::Prefs::SetString(shopItemToUseKey, shopItem.gameObject().name());
}

void ShopHandler::Activate() {
    if (ShopCamera* c = ShopCamera::instance.get())
        if (engine::Camera* camera = c->currentCamera.get()) camera->setEnabled(true);
    if (ScrollHandler* scroll = ScrollHandler::instance.get()) scroll->setEnabled(true);
    setEnabled(true);
}

void ShopHandler::Deactivate() {
    if (ShopCamera* c = ShopCamera::instance.get())
        if (engine::Camera* camera = c->currentCamera.get()) camera->setEnabled(false);
    if (ScrollHandler* scroll = ScrollHandler::instance.get()) {
        scroll->setEnabled(false);
        // Once switched off, the tracker no longer runs its momentum down, so what is left would
        // push the row when the shop opens again.
        scroll->scrollPower = 0;
        scroll->isScrolling = false;
    }
    setEnabled(false);
    if (ShopGUI* panel = ShopGUI::instance.get()) panel->gameObject().SetActive(false);
}
