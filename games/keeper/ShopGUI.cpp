/*
 * Redraws the panel from the shop's selected item every frame, so buying or scrolling needs no
 * separate refresh call. The button handlers pass the real work on to ShopItem, ShopHandler and
 * GUIManager, and each of those may be absent.
 */
#include "games/keeper/ShopGUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/keeper/GUIManager.h"
#include "games/keeper/ScoreHandler.h"
#include "games/keeper/ShopHandler.h"
#include "games/keeper/ShopItem.h"
#include "games/keeper/SoundsManager.h"

#include <string>

namespace {

void ButtonSound() {
    if (SoundsManager* s = SoundsManager::instance.get()) s->PlayMenuButtonSound();
}

// An empty reference is skipped, so the panel still works with a part left unassigned.
void Show(engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

// Both buttons stay hidden until Update has a selected item to tell which one applies.
void ShopGUI::Start() {
    Show(unlockButton, false);
    Show(playButton, false);
}

void ShopGUI::Update() {
    ShopHandler* shop = ShopHandler::instance.get();
    ShopItem* item = shop ? shop->selectedItem.get() : nullptr;
    // Done before the item check, so the balance stays current even when nothing is selected.
    if (ScoreHandler* scores = ScoreHandler::instance.get())
        if (engine::Text* t = specialPointsText.get())
            t->setText(std::to_string(scores->specialPoints));
    if (!item) return;
    if (engine::Text* t = selectedItemText.get()) t->setText(item->gameObject().name());
    if (engine::Text* t = selectedItemPriceText.get()) {
        t->setText(std::to_string(item->price));
        t->gameObject().SetActive(!item->unlocked);
    }
    if (engine::Image* image = bottomSpecialPointImage.get())
        image->gameObject().SetActive(!item->unlocked);
    Show(playButton, item->unlocked);
    Show(unlockButton, !item->unlocked);
}

void ShopGUI::onUnlockButtonClick() {
    ButtonSound();
    ShopHandler* shop = ShopHandler::instance.get();
    ShopItem* item = shop ? shop->selectedItem.get() : nullptr;
    ScoreHandler* scores = ScoreHandler::instance.get();
    // Having exactly the price is enough: 50 points buy a skin costing 50. With fewer, the click
    // sounds and nothing else happens. Buy does not check the balance itself, so the test has to
    // stay here.
    if (item && scores && !item->unlocked && scores->specialPoints >= item->price) item->Buy();
}

void ShopGUI::onPlayButtonClick() {
    ButtonSound();
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowMainMenuGUI();
    ShopHandler* shop = ShopHandler::instance.get();
    if (!shop) return;
    shop->Deactivate();
    // Deactivate leaves selectedItem in place, so it can still be read here. The back button skips
    // this step and so keeps the skin worn before.
    if (ShopItem* item = shop->selectedItem.get()) shop->SetShopItemToUse(*item);
}

void ShopGUI::OnBackButtonClick() {
    ButtonSound();
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowMainMenuGUI();
    if (ShopHandler* shop = ShopHandler::instance.get()) shop->Deactivate();
}
