// "GameStart2": hub 2. Two pages of game banners (the knife game, and four games that live
// outside this app), the coin text, the exchange code and a reward panel.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/HubMusic.h"
#include "shell/MainGameManager.h"
#include "shell/Palette.h"
#include "shell/SceneKit.h"
#include "shell/Scenes.h"

namespace {

using Op = void (MainGameManager::*)();

// At x 540 on the 1080-wide canvas, this width spans 80 to 1000. The lock cover on the snake game
// uses the same size, so it hides that banner exactly.
constexpr engine::Vector2 kBannerSize{920, 300};

// A 920 × 300 banner: the game's picture on its left, its name in the middle.
engine::Button& GameButton(engine::GameObject& page, const char* action, engine::Vector2 centre,
                           const char* label, const char* sprite, engine::Color labelColor,
                           MainGameManager& manager, Op op) {
    // PictureButton gives the base look; the label's size, colour, box and alignment are then
    // replaced so that the name sits beside the picture.
    ButtonLook look = PictureButton(sprite);
    look.labelSize = 60;
    look.labelColor = labelColor;
    // The box is centred 70 to the right of the banner's centre. For a banner at x 540 it runs
    // from 390 to 830, which leaves the left part free for the picture.
    look.labelBox = UiBox{centre + engine::Vector2{70, 0}, {440, 100}};
    look.labelAlignment = engine::TextAnchor::MiddleLeft;
    return MakeButton(page, action, action, {centre, kBannerSize}, look, label, Bind(manager, op));
}

}  // namespace

// Builds the object tree and fills in the manager's references as it goes. The manager is created
// before the UI because every button made here is bound to one of its methods.
void BuildGameStart2(engine::Scene& scene) {
    engine::GameObject& camera = MakeMainCamera(scene);
    camera.AddComponent<HubMusic>();
    auto& manager = scene.Create("MainGameManager").AddComponent<MainGameManager>();
    // The bridge is looked up on the camera. If the camera has none, the exchange button and the
    // locked snake banner only log a warning when clicked.
    manager.service = camera.GetComponent<Service>();

    engine::GameObject& canvas = MakeCanvas(scene);
    engine::GameObject& bg = MakeImage(canvas, "BG", kFullScreen, "hub2/bg").gameObject();
    manager.BG = &bg;
    MakeDecor(bg, "TopBar", {{540, 1815}, {1080, 210}}, "hub/top_bar");
    MakeDecor(bg, "CoinBar", {{205, 1822}, {320, 96}}, "hub/coin_pill");
    MakeDecor(bg, "CoinIcon", {{95, 1822}, {96, 96}}, "ui/coin");
    // The manager keeps the object and finds the Text on it in Awake, where the stored coin count
    // replaces the "0".
    manager.cointext = &MakeText(bg, "cointext", {{258, 1822}, {200, 80}}, "0", textsize::kNumber,
                                 palette::kCream, engine::TextAnchor::MiddleLeft)
                            .gameObject();
    MakeDecor(bg, "TitleRibbon", {{540, 1652}, {760, 170}}, "hub2/title_ribbon");
    MakeText(bg, "Title", {{540, 1660}, {600, 110}}, "游戏中心", textsize::kTitle,
             palette::kDeepSea);

    // Both pages hang under BG, so hiding BG for the reward panel hides them too, and showing it
    // again brings back the page that was open.
    engine::GameObject& page1 = MakeGroup(bg, "viewGroup", kFullScreen);
    manager.viewGroup = &page1;
    GameButton(page1, "OnRolventBtnClick", {540, 1390}, "滚球跑酷", "hub2/tile_roll",
               palette::kWhite, manager, &MainGameManager::OnRolventBtnClick);
    GameButton(page1, "OnKnifeBtnClick", {540, 1060}, "飞刀达人", "hub2/tile_knife",
               palette::kBrown, manager, &MainGameManager::OnKnifeBtnClick);
    GameButton(page1, "OnBlockBtnClick", {540, 730}, "方块消除", "hub2/tile_block", palette::kWhite,
               manager, &MainGameManager::OnBlockBtnClick);

    // This page fills the same area as the first and is not hidden here; MainGameManager::Start
    // picks the first page.
    engine::GameObject& page2 = MakeGroup(bg, "view2Group", kFullScreen);
    manager.view2Group = &page2;
    engine::Button& snake =
        GameButton(page2, "OnSnakeBtnClick", {540, 1390}, "贪吃蛇", "hub2/tile_snake",
                   palette::kWhite, manager, &MainGameManager::OnSnakeBtnClick);
    // Positions are canvas coordinates even for nested objects: the cover is a child of the snake
    // button, yet repeats its centre of {540, 1390}. As a child, it also goes away with the second
    // page.
    engine::Image& lock =
        MakeImage(snake.gameObject(), "Lock", {{540, 1390}, kBannerSize}, "hub2/tile_locked");
    MakeDecor(lock.gameObject(), "LockIcon", {{905, 1392}, {140, 140}}, "ui/lock");
    // It shares the name label's centre x and width, so both texts start at x 390, with this one
    // 72 lower.
    MakeText(lock.gameObject(), "Hint", {{610, 1318}, {440, 60}}, "好评解锁", 40, palette::kGold,
             engine::TextAnchor::MiddleLeft);
    manager.Lock = &lock.gameObject();
    GameButton(page2, "OnJumpBtnClick", {540, 1060}, "跳跃达人", "hub2/tile_jump", palette::kWhite,
               manager, &MainGameManager::OnJumpBtnClick);

    // The page buttons belong to BG and not to a page, because a button inside a page would vanish
    // with it and leave no way back.
    MakeButton(bg, "OnViewGroupViewBtnClick", "OnViewGroupViewBtnClick", {{360, 455}, {300, 116}},
               BlueButton(), "第一页", Bind(manager, &MainGameManager::OnViewGroupViewBtnClick));
    MakeButton(bg, "OnView2GroupViewBtnClick", "OnView2GroupViewBtnClick", {{720, 455}, {300, 116}},
               BlueButton(), "第二页", Bind(manager, &MainGameManager::OnView2GroupViewBtnClick));
    MakeButton(bg, "OnExchangeBtnClick", "OnExchangeBtnClick", {{290, 235}, {400, 130}},
               GrayButton(), "兑换码", Bind(manager, &MainGameManager::OnExchangeBtnClick));
    MakeButton(bg, "OnRewardBtnClick", "OnRewardBtnClick", {{790, 235}, {400, 130}}, GoldButton(),
               "奖励", Bind(manager, &MainGameManager::OnRewardBtnClick));

    // The reward panel stands in for the background, so it is not inside it.
    engine::GameObject& reward =
        MakeImage(canvas, "Reward", kFullScreen, "hub2/reward_panel").gameObject();
    manager.Reward = &reward;
    MakeText(reward, "Title", {{540, 1370}, {700, 120}}, "奖励", textsize::kTitle, palette::kBrown);
    MakeDecor(reward, "Gift", {{540, 1120}, {400, 400}}, "hub2/gift");
    MakeText(reward, "Note", {{540, 870}, {800, 120}}, "暂无奖励", textsize::kBody,
             palette::kMuted);
    MakeButton(reward, "OnCloseBtnClick", "OnCloseBtnClick", {{540, 640}, {360, 130}}, RedButton(),
               "关闭", Bind(manager, &MainGameManager::OnCloseBtnClick));
    // MainGameManager::Start does not touch the reward panel, so its hidden first state has to be
    // set here.
    reward.SetActive(false);
}
