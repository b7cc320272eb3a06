/*
 * Handles one entry of the shop list: its look, its highlight and its saved unlock flag. The shop
 * calls `setup` once to give it an index and pictures; after that a click moves the shared
 * KnifeShop::selectedItem, stores the index if the knife is unlocked, and asks the shop to redraw.
 */
#include "games/knife/KnifeShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "games/knife/AudioController.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/KnifeShop.h"

#include <string>

namespace {

// Index 3 gives "KnifeUnlock_3". Saved unlocks hang on this text and on the order of the knives,
// so changing either detaches them.
std::string UnlockKey(int index) {
    std::string key = "KnifeUnlock_";
    key += std::to_string(index);
    return key;
}

}  // namespace

void KnifeShopItem::setup(int i, KnifeShop& shop) {
    shopRef = engine::Ref<KnifeShop>(shop);
    index = i;
    const auto at = static_cast<size_t>(i);
    if (at < shop.shopKnifeList.size()) knifeRef = shop.shopKnifeList[at];
    if (knifeImage && at < shop.shopKnifeSprite.size()) {
        knifeImage->sprite = shop.shopKnifeSprite[at];
        // The lock overlay is the knife's own shape, so a locked knife shows as its silhouette.
        if (knifeImage->transform().childCount() > 0)
            if (auto* overlay =
                    knifeImage->transform().GetChild(0).gameObject().GetComponent<engine::Image>())
                overlay->sprite = knifeImage->sprite;
    }
    if (knifeName && at < shop.shopKnifeName.size()) knifeName->setText(shop.shopKnifeName[at]);
    UpdateUIColor();
}

bool KnifeShopItem::selected() const {
    return selectIamge && selectIamge->activeSelf();
}

// Turning an entry on first turns off the previous one, so one highlight at most remains. Turning
// it off leaves `selectedItem` unchanged.
void KnifeShopItem::selected(bool on) {
    if (on) {
        KnifeShopItem* current = KnifeShop::selectedItem.get();
        if (current && current != this) current->selected(false);
        KnifeShop::selectedItem = engine::Ref<KnifeShopItem>(*this);
    }
    if (selectIamge) selectIamge->SetActive(on);
}

bool KnifeShopItem::KnifeUnlock() const {
    // Knife 0 is always unlocked and needs no saved flag; a knife without one counts as locked.
    return index == 0 || engine::Prefs::GetInt(UnlockKey(index), 0) == 1;
}

void KnifeShopItem::KnifeUnlock(bool on) {
    if (index != 0) engine::Prefs::SetInt(UnlockKey(index), on ? 1 : 0);
}

void KnifeShopItem::OnClick() {
    // Tested before the selection below changes: otherwise the first tap on an unlocked knife
    // would close the shop at once, instead of the second.
    if (KnifeUnlock() && selected()) {
        if (KnifeShop* shop = shopRef.get(); shop && shop->shopUIParent)
            shop->shopUIParent->SetActive(false);
        AudioController::Single(confirmKnifeSfx);
    }
    if (!selected()) {
        selected(true);
        if (!KnifeUnlock()) AudioController::Single(lockKnifesfx);
    }
    // A locked knife can be highlighted but is never stored as the chosen one.
    if (KnifeUnlock()) {
        Game2Manager::SelectedKnifeIndex(index);
        AudioController::Single(unlockKnifesfx);
    }
    if (KnifeShop* shop = shopRef.get()) shop->UpdateUI();
}

// Call it after each change of the unlock flag, as the entry does not follow the flag by itself.
// The first child of the knife picture is the lock overlay, shown and masked only while locked.
void KnifeShopItem::UpdateUIColor() {
    const bool unlocked = KnifeUnlock();
    if (bgImage) bgImage->color = unlocked ? unlockKnifeBGColor : lockKnifeBGColor;
    if (!knifeImage) return;
    if (auto* mask = knifeImage->GetComponent<engine::Mask>()) mask->setEnabled(!unlocked);
    if (knifeImage->transform().childCount() == 0) return;
    engine::GameObject& overlay = knifeImage->transform().GetChild(0).gameObject();
    if (auto* image = overlay.GetComponent<engine::Image>())
        image->color = unlocked ? unlockKnifeColor : lockKnifeColor;
    overlay.SetActive(!unlocked);
}
