// "GameStart1": hub 1 with the six games, the coin balance, the exchange code and the coin shop.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/HubMusic.h"
#include "shell/Palette.h"
#include "shell/SceneKit.h"
#include "shell/Scenes.h"
#include "shell/protectballonMainmenu.h"

#include <array>

namespace {

// One row for each game tile. The loop in BuildGameStart1 turns it into a button, so a tile's
// place, picture or label is changed in the table and not in the loop.
struct GameTile {
    const char* action;
    const char* label;
    const char* sprite;
    engine::Color labelColor;
    engine::Vector2 centre;
    // A member function without its object; Bind joins it to the scene's menu when the tile is
    // made.
    void (protectballonMainmenu::*open)();
};

// Two columns of three 440 × 440 tiles under the title.
const std::array<GameTile, 6> kGames{{
    {"OnGame1",
     "人群大作战",
     "hub/tile_crowd",
     palette::kWhite,
     {290, 1340},
     &protectballonMainmenu::OnGame1},
    {"OnGame2",
     "迷你机器人",
     "hub/tile_minibot",
     palette::kWhite,
     {790, 1340},
     &protectballonMainmenu::OnGame2},
    {"OnGame3",
     "雪球大战",
     "hub/tile_snowball",
     palette::kWhite,
     {290, 876},
     &protectballonMainmenu::OnGame3},
    {"OnGame4",
     "方块冲刺",
     "hub/tile_dash",
     palette::kWhite,
     {790, 876},
     &protectballonMainmenu::OnGame4},
    {"OnGame5",
     "守护者",
     "hub/tile_keeper",
     palette::kWhite,
     {290, 412},
     &protectballonMainmenu::OnGame5},
    {"OnGame6",
     "飞刀达人",
     "hub/tile_knife",
     palette::kBrown,
     {790, 412},
     &protectballonMainmenu::OnGame6},
}};
// With the centres above, the columns cover x 70 to 510 and 570 to 1010, leaving a gap of 60; rows
// 464 apart leave a gap of 24. A larger tile needs new centres.
constexpr engine::Vector2 kTileSize{440, 440};
// The name plate along a tile's bottom edge, from the tile's centre.
constexpr engine::Vector2 kPlateOffset{0, -147};
// The tile's lower edge is 220 below its centre, and the plate covers 107 to 187 below it, so the
// label stays inside the picture.
constexpr engine::Vector2 kPlateSize{380, 80};

// The label of one shop card and the Service method its button calls. The card's number comes from
// its position in the table, so reordering rows changes the item index passed to the host bridge.
struct Pack {
    const char* amount;
    void (Service::*pay)(int32_t);
};

// Commodity n holds button "Buy<n>" and passes n as its item index.
const std::array<Pack, 6> kPacks{{
    {"500 金币", &Service::CallPay1},
    {"1000 金币", &Service::CallPay2},
    {"5000 金币", &Service::CallPay3},
    {"10000 金币", &Service::CallPay4},
    {"20000 金币", &Service::CallPay5},
    {"赞助开发者", &Service::CallPay9},
}};
// Runs in step with kPacks and is read with the same index, so a pack added, removed or moved
// there needs the same change here. The sixth entry is CallPay9, although its item index is 6.
constexpr const char* kPayActions[] = {"CallPay1", "CallPay2", "CallPay3",
                                       "CallPay4", "CallPay5", "CallPay9"};

// The shop's content, laid out around its own centre; the scene places the copy in "Shop".
// Six pack cards in two columns inside the panel's cream well, the title on its gold header
// and a round close button on its corner.
engine::Template ShopTemplate(engine::Ref<Service> service, engine::Ref<engine::GameObject> shop) {
    // The references are captured by value because the button callbacks run long after this
    // function has returned.
    return {"MainMenuShop", [service, shop](engine::GameObject& root) {
                engine::RectTransform::Of(root).setSizeDelta({900, 1300});
                auto& panel = root.AddComponent<engine::Image>();
                panel.sprite = "hub/shop_panel";
                MakeText(root, "Title", {{0, 554}, {600, 100}}, "金币商店", textsize::kHeading,
                         palette::kBrown);
                for (size_t i = 0; i < kPacks.size(); ++i) {
                    const int32_t item = static_cast<int32_t>(i + 1);
                    // Even indexes go left and odd ones right, and i / 2 is whole-number division
                    // that gives the row. For i = 3, x is 200 and y is 292 - 1 * 355 = -63.
                    const engine::Vector2 at{i % 2 == 0 ? -200.0f : 200.0f,
                                             292.0f - static_cast<float>(i / 2) * 355.0f};
                    // The card's children add their offsets to `at`, since positions here are
                    // counted from the shop's centre and not from the card. Leaving `at` out would
                    // pile the parts of all six cards in the middle.
                    engine::GameObject& card = MakeImage(root, "Commodity" + std::to_string(item),
                                                         {at, {390, 340}}, "hub/shop_card")
                                                   .gameObject();
                    MakeDecor(card, "Pile", {at + engine::Vector2{0, 72}, {260, 180}},
                              "hub/pack" + std::to_string(item));
                    MakeText(card, "Amount", {at + engine::Vector2{0, -36}, {360, 60}},
                             kPacks[i].amount, textsize::kBody, palette::kBrown);
                    // Copied out of the table so that the callback holds its own method pointer
                    // and does not depend on the loop index.
                    auto pay = kPacks[i].pay;
                    MakeButton(card, "Buy" + std::to_string(item), kPayActions[i],
                               {at + engine::Vector2{0, -106}, {250, 96}}, GreenButton(), "购买",
                               [service, pay, item] {
                                   // The service is looked up again at each press, and the press
                                   // does nothing if it is gone. `->*` calls the method chosen by
                                   // this card's row.
                                   if (Service* s = service.get()) (s->*pay)(item);
                               });
                }
                MakeButton(root, "CloseShop", "CloseShop", {{405, 615}, {112, 112}},
                           PictureButton("ui/close"), "", [shop] {
                               // The shop is hidden, not destroyed, so the next opening shows the
                               // same copy again.
                               if (shop) shop->SetActive(false);
                           });
            }};
}

}  // namespace

// Builds the camera with its components first, since the buttons bind to the menu and the shop
// needs the service. The canvas follows from back to front, and the shop is placed over it at the
// end.
void BuildGameStart1(engine::Scene& scene) {
    engine::GameObject& camera = MakeMainCamera(scene);
    camera.AddComponent<HubMusic>();
    auto& menu = camera.AddComponent<protectballonMainmenu>();
    // Fetched from the camera, so MakeMainCamera must have run first. It is kept as a reference
    // because the shop's buttons use it after this function ends.
    engine::Ref<Service> service = camera.GetComponent<Service>();

    engine::GameObject& canvas = MakeCanvas(scene);
    engine::GameObject& background =
        MakeImage(canvas, "MainMenuBackground", kFullScreen, "hub/bg1").gameObject();

    // The top bar: the coin balance on the left, the shop on the right.
    MakeDecor(background, "TopBar", {{540, 1815}, {1080, 210}}, "hub/top_bar");
    MakeDecor(background, "CoinBar", {{205, 1822}, {320, 96}}, "hub/coin_pill");
    MakeDecor(background, "CoinIcon", {{95, 1822}, {96, 96}}, "ui/coin");
    // The menu receives a pointer to the text object itself, so the balance can be changed without
    // searching the scene by name. The "0" is what the text holds when built.
    menu.CoinShowText =
        &MakeText(background, "CoinShowText", {{258, 1822}, {200, 80}}, "0", textsize::kNumber,
                  palette::kCream, engine::TextAnchor::MiddleLeft);

    MakeDecor(background, "TitleRibbon", {{540, 1652}, {760, 170}}, "hub/title_ribbon");
    MakeText(background, "Title", {{540, 1660}, {600, 110}}, "口袋街机", textsize::kTitle,
             palette::kBrown);

    for (const GameTile& game : kGames) {
        ButtonLook look = PictureButton(game.sprite);
        look.labelSize = textsize::kTile;
        look.labelColor = game.labelColor;
        // The label box uses canvas coordinates too: for the first tile, 1340 - 147 puts its
        // centre at y 1193.
        look.labelBox = UiBox{game.centre + kPlateOffset, kPlateSize};
        engine::Button& tile =
            MakeButton(background, game.action, game.action, {game.centre, kTileSize}, look,
                       game.label, Bind(menu, game.open));
        // Wrapped in a string_view so that the characters are compared; comparing two `const
        // char*` values would compare addresses.
        if (std::string_view(game.action) == "OnGame5") {
            // The cover has the same centre and size as the tile and is its child, so it hides the
            // whole picture, and its icon and hint go away with it when it is deactivated.
            engine::Image& lock = MakeImage(tile.gameObject(), "Game5Lock",
                                            {game.centre, kTileSize}, "hub/tile_locked");
            MakeDecor(lock.gameObject(), "LockIcon",
                      {game.centre + engine::Vector2{0, 52}, {150, 150}}, "ui/lock");
            MakeText(lock.gameObject(), "Hint", {game.centre + engine::Vector2{0, -66}, {380, 64}},
                     "好评解锁", textsize::kTile, palette::kGold);
            // Hands the cover to the menu, which needs it to show or hide the lock; only the fifth
            // tile sets this field.
            menu.Game5Lock = &lock.gameObject();
        }
    }

    MakeButton(background, "Cdkey", "Cdkey", {{540, 100}, {400, 120}}, BlueButton(), "兑换码",
               Bind(menu, &protectballonMainmenu::Cdkey));

    // The shop comes last so that it lies over everything when it opens.
    engine::GameObject& shop = MakeDim(background, "Shop");
    // One reference serves both the button that opens the shop and the one inside the panel that
    // closes it.
    engine::Ref<engine::GameObject> shopRef(shop);
    MakeButton(background, "OpenShop", "OpenShop", {{905, 1822}, {270, 116}}, GoldButton(), "商店",
               [shopRef] {
                   if (shopRef) shopRef->SetActive(true);
               });
    // OpenShop was added to the same parent after the shop and would otherwise be drawn above it.
    // Any sibling created later must also come before this line.
    shop.transform().SetAsLastSibling();
    // The template is laid out around zero, so it is placed at (540, 960), the middle of the 1080
    // by 1920 layout. Its close button at (405, 615) thus lands at (945, 1575).
    scene.engine().Instantiate(ShopTemplate(service, shopRef), {540, 960, 0}, {1, 0, 0, 0},
                               &shop.transform());
    // Hidden only once its content is in place, so the hub starts with the shop closed and
    // OpenShop has just one object to activate.
    shop.SetActive(false);
}
