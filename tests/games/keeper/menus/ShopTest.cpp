// The keeper game's skin shop played headless: swipes, momentum and the snap, buying with
// special points, the bought list's whole entries, and the skin the character wears.
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "games/keeper/KeeperArt.h"
#include "games/keeper/KeeperSkins.h"
#include "games/keeper/ScrollHandler.h"
#include "games/keeper/ShopHandler.h"
#include "games/keeper/ShopItem.h"
#include "games/keeper/ShopItemContainer.h"
#include "tests/games/keeper/KeeperPlay.h"

#include <cmath>
#include <vector>

namespace keeper_test {
namespace {

// Plays the skin shop headless with a simulated finger. A swipe moves the row, ScrollHandler
// carries its momentum on after release, and once that is spent ShopHandler snaps the nearest skin
// to the centre and selects it. Buying and wearing act on that selected skin, so tests go through
// SelectSkin first. Points, bought skins and the worn skin are stored before OpenShop, which loads
// the scene and so reads them anew.
class KeeperShop : public KeeperPlay {
protected:
    void OpenShop() {
        Open();
        app.Press("OnShopButtonClick");
        app.Frames(1);
    }
    ShopHandler& Shop() { return *ShopHandler::instance; }
    float RowX() { return ShopItemContainer::instance->transform().position().x; }
    // A finger on the row moving `pixels` across in `frames` frames; released when `release`.
    void Swipe(float pixels, int frames, bool release = true) {
        // Over the row, clear of the main menu's buttons.
        engine::Vector2 at{540, 1200};
        // The press gets a frame of its own, so the row sees a touch begin before the first move.
        app.input().QueuePointerDown(at);
        app.Frames(1);
        for (int i = 0; i < frames; ++i) {
            at.x += pixels / static_cast<float>(frames);
            app.input().QueuePointerMove(at);
            app.Frames(1);
        }
        if (release) {
            app.input().QueuePointerUp(at);
            app.Frames(1);
        }
    }
    // Slides the row slowly to skin i and waits for the snap.
    void SelectSkin(int index) {
        // Turns a distance in the row into finger travel, at 50 pixels for each world unit. The
        // sign is negative because the row has to go left to bring a later skin to the centre, and
        // 40 frames keep the swipe slow enough to leave little momentum.
        const float spacing = Shop().shopItems[1]->transform().position().x -
                              Shop().shopItems[0]->transform().position().x;
        Swipe(-spacing * 50 * static_cast<float>(index), 40);
        app.Seconds(1);
        // A failed ASSERT leaves only this helper; the calling test goes on with whatever is
        // selected.
        ASSERT_EQ(Shop().selectedItem.get(), Shop().shopItems[static_cast<size_t>(index)].get());
    }
};

TEST_F(KeeperShop, TwelvePointsBuyASkinOfTenAndThePlayButtonReplacesUnlock) {
    app.prefs().SetInt("SPECIALPOINTS", 12);
    OpenShop();
    SelectSkin(1);
    ShopItem& item = *Shop().selectedItem;
    EXPECT_EQ(item.price, 10);
    EXPECT_EQ(TextAt("GUIs/ShopGUI/selectedItemText"), keeper::Skins()[1].name);
    EXPECT_EQ(TextAt("GUIs/ShopGUI/selectedItemPriceText"), "10");
    EXPECT_TRUE(Shown("GUIs/ShopGUI/unlockButton"));
    EXPECT_FALSE(Shown("GUIs/ShopGUI/playButton"));
    app.Press("onUnlockButtonClick");
    app.Frames(1);
    EXPECT_TRUE(item.unlocked);
    // 12 points less the price of 10.
    EXPECT_EQ(engine::Prefs::GetInt("SPECIALPOINTS"), 2);
    EXPECT_EQ(engine::Prefs::GetString("BOUGHTITEMS"), std::string(keeper::Skins()[1].name) + ",");
    EXPECT_FALSE(Shown("GUIs/ShopGUI/unlockButton"));
    EXPECT_TRUE(Shown("GUIs/ShopGUI/playButton"));
    EXPECT_FALSE(Shown("GUIs/ShopGUI/selectedItemPriceText"));
    // Worn from the next frame on, and stored.
    app.Press("onPlayButtonClick");
    app.Frames(1);
    EXPECT_EQ(engine::Prefs::GetString("SHOPITEMTOUSE"), keeper::Skins()[1].name);
    EXPECT_TRUE(Shown("GUIs/MainMenuGUI"));
    EXPECT_FALSE(Shown("GUIs/ShopGUI"));
    EXPECT_EQ(app.Find("playerSprite")->GetComponent<engine::SpriteRenderer>()->sprite().name,
              keeper::art::SkinName(1));
}

TEST_F(KeeperShop, TooFewPointsBuyNothing) {
    // One point short of the price. A refused purchase must leave both the points and the bought
    // list untouched.
    app.prefs().SetInt("SPECIALPOINTS", 9);
    OpenShop();
    SelectSkin(1);
    app.Press("onUnlockButtonClick");
    app.Frames(1);
    EXPECT_FALSE(Shop().selectedItem->unlocked);
    EXPECT_EQ(engine::Prefs::GetInt("SPECIALPOINTS"), 9);
    EXPECT_FALSE(engine::Prefs::HasKey("BOUGHTITEMS"));
}

TEST_F(KeeperShop, ASkinWhoseNameIsPartOfABoughtOneIsBoughtAsAnEntryOfItsOwn) {
    const std::string name = keeper::Skins()[1].name;
    // The stored entry contains the wanted name with one more character after it, so a plain text
    // search would wrongly find the skin as bought.
    app.prefs().SetString("BOUGHTITEMS", name + "子,");
    app.prefs().SetInt("SPECIALPOINTS", 10);
    OpenShop();
    SelectSkin(1);
    EXPECT_FALSE(Shop().selectedItem->unlocked) << "only whole entries count";
    app.Press("onUnlockButtonClick");
    app.Frames(1);
    EXPECT_EQ(engine::Prefs::GetString("BOUGHTITEMS"), name + "子," + name + ",");
    // Loading again shows that the new entry is read back from the stored list, not just
    // remembered by the item.
    OpenShop();
    EXPECT_TRUE(Shop().shopItems[1]->unlocked);
}

TEST_F(KeeperShop, AFastSwipeKeepsSlidingLosingThreePixelsAFrameThenSnapsAndTriples) {
    OpenShop();
    Swipe(-120, 3, false);
    // 120 pixels over three frames is 40 a frame, and the power keeps the sign of the movement.
    EXPECT_FLOAT_EQ(ScrollHandler::instance->scrollPower, -40);
    // The finger lifts where it stopped, 540 - 120 = 420, so the release adds no movement.
    app.input().QueuePointerUp({420, 1200});
    app.Frames(1);
    std::vector<float> power{ScrollHandler::instance->scrollPower};
    float x = RowX();
    int sliding = 0;
    // The limit of 30 frames keeps a slide that never stops from hanging the test.
    while (ScrollHandler::instance->scrollPower != 0 && sliding < 30) {
        app.Frames(1);
        power.push_back(ScrollHandler::instance->scrollPower);
        if (power.back() != 0) {
            EXPECT_LT(RowX(), x) << "still sliding";
        }
        x = RowX();
        ++sliding;
    }
    EXPECT_EQ(power.front(), -37);
    // The power runs -37, -34, -31 and so on towards zero. The last entry is left out, since the
    // final step ends at exactly 0 and may be smaller than 3.
    for (size_t i = 1; i + 1 < power.size(); ++i) EXPECT_FLOAT_EQ(power[i], power[i - 1] + 3);
    EXPECT_GT(sliding, 5);
    app.Seconds(1);
    ShopItem& selected = *Shop().selectedItem;
    EXPECT_NE(&selected, Shop().shopItems[0].get());
    EXPECT_NEAR(selected.transform().position().x, Shop().centerScreen.x, 0.01f);
    EXPECT_EQ(selected.transform().localScale(), selected.originalScale * 3.0f);
    // The next touch brings every skin back to its size.
    app.input().QueuePointerDown({540, 1200});
    app.Frames(1);
    EXPECT_EQ(selected.transform().localScale(), selected.originalScale);
}

TEST_F(KeeperShop, ASwipeThatEndsAtTheFirstSkinStopsAtOnceAndTheShopSwipesAgainWhenReopened) {
    OpenShop();
    Swipe(150, 3);
    // Nothing lies before the first skin, so the 50 pixels a frame of this swipe are dropped at
    // release instead of running down by threes.
    EXPECT_EQ(ScrollHandler::instance->scrollPower, 0);
    app.Seconds(1);
    EXPECT_EQ(Shop().selectedItem.get(), Shop().shopItems[0].get());
    app.Press("OnBackButtonClick");
    app.Frames(1);
    EXPECT_FALSE(Shop().enabled());
    EXPECT_FALSE(ScrollHandler::instance->enabled());
    const float x = RowX();
    Swipe(-100, 20);
    EXPECT_EQ(RowX(), x) << "a hidden shop does not scroll";
    app.Press("OnShopButtonClick");
    app.Frames(1);
    // Selecting a skin needs both scrolling and the snap, so this shows that reopening switched
    // both handlers on again.
    SelectSkin(2);
}

TEST_F(KeeperShop, AStoredSkinThatNamesNoItemWearsTheFirst) {
    app.prefs().SetString("SHOPITEMTOUSE", "不存在的皮肤");
    app.prefs().SetString("BOUGHTITEMS", std::string(",,") + keeper::Skins()[2].name + ",");
    OpenShop();
    EXPECT_EQ(Shop().shopItemToUse.get(), Shop().shopItems[0].get());
    EXPECT_EQ(app.Find("playerSprite")->GetComponent<engine::SpriteRenderer>()->sprite().name,
              keeper::art::SkinName(0));
    EXPECT_TRUE(Shop().shopItems[2]->unlocked) << "empty entries are skipped";
    EXPECT_TRUE(Shop().shopItems[0]->unlocked) << "owned from the start";
    EXPECT_FALSE(Shop().shopItems[1]->unlocked);
}

}  // namespace
}  // namespace keeper_test
