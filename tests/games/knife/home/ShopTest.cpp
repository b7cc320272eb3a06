// The knife shop: the new player's view, unlocking the selected knife and a random one.
#include "HomeApp.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/HomeArt.h"
#include "games/knife/KnifeCatalog.h"
#include "games/knife/KnifeShop.h"
#include "games/knife/KnifeShopItem.h"
#include "games/knife/Toast.h"
#include "shell/GlobalValue.h"

#include <gtest/gtest.h>

namespace {

using engine::Prefs;

// The helpers reach the shop through its static, so they need OpenShop to have run first.
// UnlockAllBut is the exception: it writes settings alone and goes before OpenShop, so that the
// shop opens with those knives unlocked.
class KnifeShopTest : public ::testing::Test {
protected:
    HomeApp app;

    KnifeShop& shop() { return *KnifeShop::intance; }
    int knives() { return static_cast<int>(KnifeLooks().size()); }
    // at() throws on an index outside the list, so a wrong number fails the test instead of
    // reading past the end.
    KnifeShopItem& entry(int i) { return *shop().shopItems.at(static_cast<size_t>(i)); }
    void OpenShop() {
        app.OpenHome();
        app.Press("OpenShopUI");
    }
    // Taps entry i of the list.
    void TapEntry(int i) { app.Tap(engine::ScreenCentre(entry(i))); }
    std::string Counter() { return shop().unlockKnifeCounterLbl->text(); }
    void UnlockAllBut(int keep) {
        // Starts at 1 because knife 0 counts as unlocked without a stored key.
        for (int i = 1; i < knives(); ++i)
            if (i != keep) Prefs::SetInt("KnifeUnlock_" + std::to_string(i), 1);
    }
};

TEST_F(KnifeShopTest, ANewPlayerHasTheFirstKnifeSelectedAndAloneUnlocked) {
    OpenShop();
    ASSERT_GE(knives(), 12);
    EXPECT_EQ(Counter(), "1/" + std::to_string(knives()));
    EXPECT_TRUE(entry(0).selected());
    EXPECT_TRUE(entry(0).KnifeUnlock());
    EXPECT_FALSE(entry(1).KnifeUnlock());
    // The first knife is unlocked by rule and not by a saved value, so a new player's settings
    // stay without its key.
    EXPECT_FALSE(Prefs::HasKey("KnifeUnlock_0"));
    EXPECT_TRUE(app.Find("selectedKnifeImageUnlock")->activeSelf());
    EXPECT_EQ(shop().selectedKnifeImageName->text(), KnifeLooks()[0].name);
    EXPECT_TRUE(Game2Manager::selectedKnifeTemplate);
    EXPECT_EQ(app.Find("selectedKnifeImage")->GetComponent<engine::Image>()->sprite,
              KnifeLooks()[0].sprite);
    // The price labels.
    for (auto [button, price] : {std::pair{shop().unlockNowBtn, shop().UnlockPrice},
                                 std::pair{shop().unlockRandomBtn, shop().UnlockRandomPrice}})
        EXPECT_EQ(
            button->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text(),
            std::to_string(price));
}

TEST_F(KnifeShopTest, TappingALockedKnifeSelectsItWithoutChoosingIt) {
    OpenShop();
    app.TakeSounds();
    TapEntry(3);
    EXPECT_TRUE(entry(3).selected());
    EXPECT_FALSE(entry(0).selected());
    // Selected in the list and chosen for play are separate states: the highlight moves to entry 3
    // while the stored index stays 0, because a locked knife can't be chosen.
    EXPECT_EQ(Game2Manager::SelectedKnifeIndex(), 0);
    EXPECT_TRUE(app.Find("selectedKnifeImageLock")->activeSelf());
    EXPECT_FALSE(app.Find("knifeBackeffect1")->activeSelf());
    EXPECT_EQ(app.TakeSounds(), std::vector<std::string>{home_sound::kLock});
    // Tapping the selected unlocked knife again chooses it and closes the shop.
    TapEntry(0);
    // The tap before this one just moves the selection back from entry 3. This one meets an entry
    // that is already selected, and that is what chooses it.
    TapEntry(0);
    EXPECT_FALSE(shop().shopUIParent->activeSelf());
}

TEST_F(KnifeShopTest, UnlockingTheSelectedKnife) {
    OpenShop();
    const int price = shop().UnlockPrice;
    TapEntry(2);
    // One apple short of the price, the nearest balance that must be refused. Nothing may be spent
    // or unlocked.
    GlobalValue::Apple(price - 1);
    app.Press("UnlockKnife");
    EXPECT_EQ(Toast::instance->current(), "哟! 苹果不够了");
    EXPECT_EQ(GlobalValue::Apple(), price - 1);
    EXPECT_FALSE(entry(2).KnifeUnlock());

    // The exact price is enough and leaves 0.
    GlobalValue::Apple(price);
    app.Press("UnlockKnife");
    EXPECT_EQ(GlobalValue::Apple(), 0);
    EXPECT_EQ(app.AppleLabel(), "0");
    EXPECT_EQ(Prefs::GetInt("KnifeUnlock_2", 0), 1);
    // Unlocking also makes the knife the chosen one, without another tap.
    EXPECT_EQ(Game2Manager::SelectedKnifeIndex(), 2);
    EXPECT_EQ(Counter(), "2/" + std::to_string(knives()));
    EXPECT_TRUE(app.Find("selectedKnifeImageUnlock")->activeSelf());

    // Refilled so that a lack of apples can't be the reason for the refusal. The balance must come
    // through untouched.
    GlobalValue::Apple(price);
    app.Seconds(3);  // the earlier message leaves
    app.Press("UnlockKnife");
    app.RunUntil([] { return Toast::instance->current() == "它已经被解锁了!"; }, 4);
    // RunUntil's result is ignored on purpose: if the message never comes, this check fails and
    // prints the text that was there instead.
    EXPECT_EQ(Toast::instance->current(), "它已经被解锁了!");
    EXPECT_EQ(GlobalValue::Apple(), price);
}

TEST_F(KnifeShopTest, UnlockingTheLastKnifeStopsBothButtons) {
    UnlockAllBut(5);
    OpenShop();
    // One locked knife is enough to keep the button alive; it goes dead when the count reaches the
    // total.
    EXPECT_TRUE(shop().unlockNowBtn->interactable);
    TapEntry(5);
    GlobalValue::Apple(shop().UnlockPrice);
    app.Press("UnlockKnife");
    EXPECT_EQ(Counter(), std::to_string(knives()) + "/" + std::to_string(knives()));
    EXPECT_FALSE(shop().unlockNowBtn->interactable);
    EXPECT_FALSE(shop().unlockRandomBtn->interactable);
}

TEST_F(KnifeShopTest, TheRandomUnlockFlicksAcrossTheLockedKnivesThenUnlocksOne) {
    UnlockAllBut(4);
    // UnlockAllBut has just stored 1 for knife 7. A stored 0 counts as locked like a missing key,
    // so knives 4 and 7 are the two left.
    Prefs::SetInt("KnifeUnlock_7", 0);
    OpenShop();
    const int price = shop().UnlockRandomPrice;
    GlobalValue::Apple(price - 1);
    app.Press("UnlockRandomKnife");
    EXPECT_EQ(Toast::instance->current(), "哟! 苹果不够了");
    EXPECT_FALSE(shop().unlockingRandom);

    // The 10 apples above the price must remain at the end, which shows that exactly one price was
    // taken.
    GlobalValue::Apple(price + 10);
    app.TakeSounds();
    app.Press("UnlockRandomKnife");
    EXPECT_TRUE(shop().unlockingRandom);
    // Both unlocks wait while the flicking runs.
    app.Press("UnlockKnife");
    // The full balance also shows that the random unlock is paid for when the flicking ends and
    // not when the button is pressed.
    EXPECT_EQ(GlobalValue::Apple(), price + 10);
    // Two locked knives: four steps of 0.2 s.
    ASSERT_TRUE(app.RunUntil([&] { return !shop().unlockingRandom; }, 2));
    EXPECT_EQ(GlobalValue::Apple(), 10);
    // The draw is random, so either locked knife is right. The checks that follow use whichever
    // was chosen.
    const int chosen = Game2Manager::SelectedKnifeIndex();
    EXPECT_TRUE(chosen == 4 || chosen == 7) << chosen;
    EXPECT_TRUE(entry(chosen).KnifeUnlock());
    EXPECT_TRUE(entry(chosen).selected());
    EXPECT_EQ(Counter(), std::to_string(knives() - 1) + "/" + std::to_string(knives()));
    const auto sounds = app.TakeSounds();
    // The flicking may add sounds of its own before this, so just the last one is compared.
    EXPECT_EQ(sounds.back(), home_sound::kUnlock);
}

TEST_F(KnifeShopTest, AStoredKnifeIndexOutsideTheListFallsBackToTheFirst) {
    // Stored before the shop opens, since the fallback happens on opening. The corrected index is
    // also written back, as the last check shows.
    Game2Manager::SelectedKnifeIndex(99);
    OpenShop();
    EXPECT_TRUE(entry(0).selected());
    EXPECT_EQ(Game2Manager::SelectedKnifeIndex(), 0);
}

}  // namespace
