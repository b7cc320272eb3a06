/*
 * Runs the knife shop: builds one entry per knife, draws the selected one and sells unlocks for
 * apples. Two selections are kept apart: `selectedItem` is the highlighted entry and may be
 * locked, while the stored SelectedKnifeIndex names the knife handed to the round. Clicks and
 * purchases change these and then call UpdateUI, which redraws the panel from both. SetupShop has
 * to run first, since the other methods work on the entries it creates.
 */
#include "games/knife/KnifeShop.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "games/knife/AudioController.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GeneralFunction.h"
#include "games/knife/KnifeShopItem.h"
#include "games/knife/MainMenu2.h"
#include "games/knife/Toast.h"
#include "shell/GlobalValue.h"
#include "shell/SaturatingAdd.h"

#include <string>

namespace {

constexpr float kToastSeconds = 1.5f;
// The pause between two highlights of the random draw.
constexpr float kRandomStepSeconds = 0.2f;

// Without a living Toast the message is dropped.
void Say(const char* message) {
    if (Toast* toast = Toast::instance.get()) toast->ShowMessage(message, kToastSeconds);
}

void RefreshApples() {
    if (GeneralFunction* general = GeneralFunction::intance.get()) general->UpdateApple();
}

// Writes the price into the button's child named "Text"; a missing button, child or text component
// leaves the label as it is.
void SetPriceLabel(const engine::Ref<engine::Button>& button, int price) {
    if (!button) return;
    if (engine::Transform* label = button->transform().Find("Text"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>())
            text->setText(std::to_string(price));
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// Only the first shop fills its list, but the video button is set for every copy that starts.
void KnifeShop::Start() {
    if (!intance) {
        intance = engine::Ref<KnifeShop>(*this);
        SetupShop();
    }
    SetShown(AdsBtn, GlobalValue::VideoAppear() == 1);
}

void KnifeShop::SetupShop() {
    SetPriceLabel(unlockNowBtn, UnlockPrice);
    SetPriceLabel(unlockRandomBtn, UnlockRandomPrice);
    for (size_t i = 0; i < shopKnifeList.size(); ++i) {
        engine::GameObject& entry = engine::Instantiate(shopKnifeTemplate, shopPageContent.get());
        auto* item = entry.GetComponent<KnifeShopItem>();
        if (!item) {
            // The template is the same for every knife, so the setup stops at the first failure
            // instead of repeating it. Layout and first selection are then skipped too.
            engine::log::Error("shop entry template \"{}\" has no KnifeShopItem",
                               shopKnifeTemplate.name);
            engine::Destroy(entry);
            return;
        }
        // The index given here equals the entry's place in `shopItems`; the stored
        // SelectedKnifeIndex is looked up by that place.
        item->setup(static_cast<int>(i), *this);
        entry.setName(std::to_string(i));
        shopItems.emplace_back(*item);
    }
    // The list is laid out now, while the panel is hidden, so that it opens in place.
    if (shopPageContent)
        if (auto* grid = shopPageContent->gameObject().GetComponent<engine::LayoutGroup>())
            grid->SetLayout();
    int at = Game2Manager::SelectedKnifeIndex();
    if (at < 0 || static_cast<size_t>(at) >= shopItems.size()) {
        engine::log::Warn(
            "stored SelectedKnifeIndex {} names no knife of the shop; the first is selected", at);
        at = 0;
    }
    // Selecting through OnClick also runs UpdateUI, so the round gets its knife template even if
    // the player never opens the shop.
    if (!shopItems.empty()) shopItems[static_cast<size_t>(at)]->OnClick();
}

// A locked knife highlighted on the last visit gives way to the stored one, because selecting an
// entry deselects the previous one.
void KnifeShop::showShop() {
    SetShown(shopUIParent, true);
    const int at = Game2Manager::SelectedKnifeIndex();
    if (at >= 0 && static_cast<size_t>(at) < shopItems.size()) {
        KnifeShopItem* item = shopItems[static_cast<size_t>(at)].get();
        if (item && !item->selected()) item->selected(true);
    }
    UpdateUI();
}

// Dead references are passed over, and an empty list counts as all unlocked.
bool KnifeShop::AllUnlocked() const {
    for (const auto& item : shopItems)
        if (item && !item->KnifeUnlock()) return false;
    return true;
}

// The large picture follows the highlighted entry, while the template and the menu picture follow
// the stored index. Looking at a locked knife thus never changes the knife in play.
void KnifeShop::UpdateUI() {
    KnifeShopItem* item = selectedItem.get();
    if (item) {
        const auto at = static_cast<size_t>(item->index);
        const std::string picture = at < shopKnifeSprite.size() ? shopKnifeSprite[at] : "";
        if (selectedKnifeImageUnlock) selectedKnifeImageUnlock->sprite = picture;
        if (selectedKnifeImageLock) selectedKnifeImageLock->sprite = picture;
        if (selectedKnifeImageName && at < shopKnifeName.size())
            selectedKnifeImageName->setText(shopKnifeName[at]);
        const bool unlocked = item->KnifeUnlock();
        if (selectedKnifeImageUnlock) selectedKnifeImageUnlock->gameObject().SetActive(unlocked);
        SetShown(knifeBackeffect1, unlocked);
        SetShown(knifeBackeffect2, unlocked);
        if (selectedKnifeImageLock) selectedKnifeImageLock->gameObject().SetActive(!unlocked);
    }
    int unlocked = 0;
    for (const auto& entry : shopItems)
        if (entry && entry->KnifeUnlock()) ++unlocked;
    // With 3 of 12 knives unlocked this reads "3/12".
    if (unlockKnifeCounterLbl) {
        std::string counter = std::to_string(unlocked);
        counter += "/";
        counter += std::to_string(shopKnifeList.size());
        unlockKnifeCounterLbl->setText(counter);
    }
    if (AllUnlocked()) {
        if (unlockNowBtn) unlockNowBtn->interactable = false;
        if (unlockRandomBtn) unlockRandomBtn->interactable = false;
    }
    const int chosen = Game2Manager::SelectedKnifeIndex();
    if (chosen >= 0 && static_cast<size_t>(chosen) < shopKnifeList.size()) {
        Game2Manager::selectedKnifeTemplate = shopKnifeList[static_cast<size_t>(chosen)];
        // The home menu's picture is updated only while a menu exists.
        if (MainMenu2* menu = MainMenu2::intance.get();
            menu && menu->selectedKnifeImage &&
            static_cast<size_t>(chosen) < shopKnifeSprite.size())
            menu->selectedKnifeImage->sprite = shopKnifeSprite[static_cast<size_t>(chosen)];
    }
}

// Refuses in turn while a random draw runs, when apples are short, when nothing is selected and
// when the knife is already owned; nothing is charged until all four checks pass. With 300 apples
// and a price of 250, 50 remain.
void KnifeShop::UnlockKnife() {
    if (unlockingRandom) return;
    KnifeShopItem* item = selectedItem.get();
    if (GlobalValue::Apple() < UnlockPrice) {
        Say("哟! 苹果不够了");
        AudioController::ButtonSound();
        return;
    }
    if (!item) {
        engine::log::Warn("UnlockKnife: no knife is selected");
        return;
    }
    if (item->KnifeUnlock()) {
        Say("它已经被解锁了!");
        AudioController::ButtonSound();
        return;
    }
    GlobalValue::Apple(GlobalValue::Apple() - UnlockPrice);
    RefreshApples();
    // The unlock and the stored index are written before UpdateUI, which reads both.
    item->KnifeUnlock(true);
    item->UpdateUIColor();
    Game2Manager::SelectedKnifeIndex(item->index);
    UpdateUI();
    AudioController::Single(onUnlocksfx);
}

// Checks the price but does not take it; RandomUnlockRoutine charges when the draw ends.
void KnifeShop::UnlockRandomKnife() {
    if (GlobalValue::Apple() < UnlockRandomPrice) {
        Say("哟! 苹果不够了");
        AudioController::ButtonSound();
        return;
    }
    if (unlockingRandom) return;
    // With nothing left to unlock the price would be taken for nothing.
    if (AllUnlocked()) {
        engine::log::Warn("UnlockRandomKnife: every knife is unlocked already");
        return;
    }
    StartRoutine(RandomUnlockRoutine());
}

// While the flag is set, neither unlock method starts another purchase, so the apples checked at
// the start are not spent on a knife meanwhile.
engine::Routine KnifeShop::RandomUnlockRoutine() {
    unlockingRandom = true;
    std::vector<engine::Ref<KnifeShopItem>> locked;
    for (const auto& item : shopItems)
        if (item && !item->KnifeUnlock()) locked.push_back(item);
    engine::Ref<KnifeShopItem> picked;
    // Each locked knife adds two steps, and the last pick wins. With 3 locked knives there are 6
    // steps of 0.2 seconds, 1.2 seconds in all. A knife drawn twice running stays highlighted
    // without a second sound.
    for (size_t step = 0; step < 2 * locked.size(); ++step) {
        picked = locked[static_cast<size_t>(
            engine::Engine::Current().random().Range(0, static_cast<int>(locked.size())))];
        if (KnifeShopItem* item = picked.get(); item && !item->selected()) {
            item->selected(true);
            AudioController::Single(RandomUnlockSfx);
        }
        co_await engine::WaitSeconds{kRandomStepSeconds};
    }
    GlobalValue::Apple(GlobalValue::Apple() - UnlockRandomPrice);
    RefreshApples();
    if (KnifeShopItem* item = picked.get()) {
        item->KnifeUnlock(true);
        item->UpdateUIColor();
        Game2Manager::SelectedKnifeIndex(item->index);
    }
    UpdateUI();
    unlockingRandom = false;
    AudioController::Single(onUnlocksfx);
}

void KnifeShop::AddApple() {
    // The saturating sum stops at the limit instead of wrapping to a negative count.
    GlobalValue::Apple(SaturatingAdd(GlobalValue::Apple(), 500));
    RefreshApples();
}

void KnifeShop::addApple() {
    AddApple();
}
