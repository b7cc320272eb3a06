// "GameStart1": hub 1 with the six games, the coin balance, the exchange code and the coin shop.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/Palette.h"
#include "shell/SceneKit.h"
#include "shell/Scenes.h"
#include "shell/protectballonMainmenu.h"

#include <array>

namespace {

struct GameTile {
    const char* action;
    const char* label;
    const char* sprite;
    engine::Color color;
    engine::Vector2 centre;
    void (protectballonMainmenu::*open)();
};

const std::array<GameTile, 6> kGames{{
    {"OnGame1",
     "人群大作战",
     "hub/game_crowd",
     palette::kCoral,
     {290, 1300},
     &protectballonMainmenu::OnGame1},
    {"OnGame2",
     "迷你机器人",
     "hub/game_minibot",
     palette::kSky,
     {790, 1300},
     &protectballonMainmenu::OnGame2},
    {"OnGame3",
     "雪球大战",
     "hub/game_snowball",
     palette::kMint,
     {290, 900},
     &protectballonMainmenu::OnGame3},
    {"OnGame4",
     "方块冲刺",
     "hub/game_dash",
     palette::kGrape,
     {790, 900},
     &protectballonMainmenu::OnGame4},
    {"OnGame5",
     "守护者",
     "hub/game_keeper",
     palette::kLeaf,
     {290, 500},
     &protectballonMainmenu::OnGame5},
    {"OnGame6",
     "飞刀达人",
     "hub/game_knife",
     palette::kGold,
     {790, 500},
     &protectballonMainmenu::OnGame6},
}};
constexpr engine::Vector2 kTileSize{440, 340};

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
constexpr const char* kPayActions[] = {"CallPay1", "CallPay2", "CallPay3",
                                       "CallPay4", "CallPay5", "CallPay9"};

// The shop's content, laid out around its own centre; the scene places the copy in "Shop".
engine::Template ShopTemplate(engine::Ref<Service> service, engine::Ref<engine::GameObject> shop) {
    return {"MainMenuShop", [service, shop](engine::GameObject& root) {
                engine::RectTransform::Of(root).setSizeDelta({900, 1300});
                auto& panel = root.AddComponent<engine::Image>();
                panel.sprite = "hub/shop_panel";
                panel.color = palette::kPanel;
                MakeText(root, "Title", {{0, 560}, {800, 100}}, "金币商店", 64, palette::kGold);
                for (size_t i = 0; i < kPacks.size(); ++i) {
                    const int32_t item = static_cast<int32_t>(i + 1);
                    const float y = 400.0f - static_cast<float>(i) * 150.0f;
                    engine::Image& row =
                        MakeImage(root, "Commodity" + std::to_string(item), {{0, y}, {820, 130}},
                                  "hub/shop_row", palette::kNight);
                    MakeText(row.gameObject(), "Amount", {{-150, y}, {460, 100}}, kPacks[i].amount,
                             48, palette::kCream, engine::TextAnchor::MiddleLeft);
                    auto pay = kPacks[i].pay;
                    MakeButton(row.gameObject(), "Buy" + std::to_string(item), kPayActions[i],
                               {{290, y}, {200, 100}}, "hub/button_buy", palette::kMint, "购买",
                               [service, pay, item] {
                                   if (Service* s = service.get()) (s->*pay)(item);
                               });
                }
                MakeButton(root, "CloseShop", "CloseShop", {{0, -540}, {300, 100}},
                           "hub/button_close", palette::kCoral, "关闭", [shop] {
                               if (shop) shop->SetActive(false);
                           });
            }};
}

}  // namespace

void BuildGameStart1(engine::Scene& scene) {
    engine::GameObject& camera = MakeMainCamera(scene);
    auto& menu = camera.AddComponent<protectballonMainmenu>();
    engine::Ref<Service> service = camera.GetComponent<Service>();

    engine::GameObject& canvas = MakeCanvas(scene);
    engine::GameObject& background =
        MakeImage(canvas, "MainMenuBackground", kFullScreen, "hub/background", palette::kNight)
            .gameObject();
    MakeText(background, "Title", {{540, 1780}, {900, 120}}, "口袋街机", 80, palette::kGold);

    MakeImage(background, "CoinIcon", {{110, 1620}, {80, 80}}, "hub/coin", palette::kGold);
    menu.CoinShowText = &MakeText(background, "CoinShowText", {{290, 1620}, {260, 80}}, "0", 52,
                                  palette::kCream, engine::TextAnchor::MiddleLeft);

    for (const GameTile& game : kGames) {
        engine::Button& tile =
            MakeButton(background, game.action, game.action, {game.centre, kTileSize}, game.sprite,
                       game.color, game.label, Bind(menu, game.open));
        if (std::string_view(game.action) == "OnGame5") {
            engine::Image& lock = MakeImage(tile.gameObject(), "Game5Lock",
                                            {game.centre, kTileSize}, "hub/lock", palette::kShade);
            MakeText(lock.gameObject(), "Hint", {game.centre - engine::Vector2{0, 110}, {400, 70}},
                     "好评解锁", 40, palette::kGold);
            menu.Game5Lock = &lock.gameObject();
        }
    }

    MakeButton(background, "Cdkey", "Cdkey", {{540, 220}, {400, 110}}, "hub/button_cdkey",
               palette::kSky, "兑换码", Bind(menu, &protectballonMainmenu::Cdkey));

    // The shop comes last so that it lies over everything when it opens.
    engine::GameObject& shop =
        MakeImage(background, "Shop", kFullScreen, "", palette::kShade).gameObject();
    engine::Ref<engine::GameObject> shopRef(shop);
    MakeButton(background, "OpenShop", "OpenShop", {{900, 1620}, {260, 100}}, "hub/button_shop",
               palette::kGold, "商店", [shopRef] {
                   if (shopRef) shopRef->SetActive(true);
               });
    shop.transform().SetAsLastSibling();
    scene.engine().Instantiate(ShopTemplate(service, shopRef), {540, 960, 0}, {1, 0, 0, 0},
                               &shop.transform());
    shop.SetActive(false);
}
