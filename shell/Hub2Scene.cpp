// "GameStart2": hub 2. Two pages of game buttons (the knife game, and four games that live
// outside this app), the coin text, the exchange code and a reward panel.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MainGameManager.h"
#include "shell/Palette.h"
#include "shell/SceneKit.h"
#include "shell/Scenes.h"

namespace {

using Op = void (MainGameManager::*)();

engine::Button& GameButton(engine::GameObject& page, const char* action, engine::Vector2 centre,
                           const char* label, const char* sprite, engine::Color color,
                           MainGameManager& manager, Op op) {
    return MakeButton(page, action, action, {centre, {760, 300}}, sprite, color, label,
                      Bind(manager, op));
}

}  // namespace

void BuildGameStart2(engine::Scene& scene) {
    engine::GameObject& camera = MakeMainCamera(scene);
    auto& manager = scene.Create("MainGameManager").AddComponent<MainGameManager>();
    manager.service = camera.GetComponent<Service>();

    engine::GameObject& canvas = MakeCanvas(scene);
    engine::GameObject& bg =
        MakeImage(canvas, "BG", kFullScreen, "hub2/background", palette::kPanel).gameObject();
    manager.BG = &bg;
    MakeText(bg, "Title", {{540, 1780}, {900, 120}}, "游戏中心", 80, palette::kGold);
    MakeImage(bg, "CoinIcon", {{110, 1620}, {80, 80}}, "hub/coin", palette::kGold);
    manager.cointext = &MakeText(bg, "cointext", {{290, 1620}, {260, 80}}, "0", 52, palette::kCream,
                                 engine::TextAnchor::MiddleLeft)
                            .gameObject();

    engine::GameObject& page1 = MakeGroup(bg, "viewGroup", kFullScreen);
    manager.viewGroup = &page1;
    GameButton(page1, "OnRolventBtnClick", {540, 1300}, "滚球跑酷", "hub2/game_roll", palette::kSky,
               manager, &MainGameManager::OnRolventBtnClick);
    GameButton(page1, "OnKnifeBtnClick", {540, 960}, "飞刀达人", "hub/game_knife", palette::kGold,
               manager, &MainGameManager::OnKnifeBtnClick);
    GameButton(page1, "OnBlockBtnClick", {540, 620}, "方块消除", "hub2/game_block", palette::kGrape,
               manager, &MainGameManager::OnBlockBtnClick);

    engine::GameObject& page2 = MakeGroup(bg, "view2Group", kFullScreen);
    manager.view2Group = &page2;
    engine::Button& snake =
        GameButton(page2, "OnSnakeBtnClick", {540, 1300}, "贪吃蛇", "hub2/game_snake",
                   palette::kLeaf, manager, &MainGameManager::OnSnakeBtnClick);
    engine::Image& lock = MakeImage(snake.gameObject(), "Lock", {{540, 1300}, {760, 300}},
                                    "hub/lock", palette::kShade);
    MakeText(lock.gameObject(), "Hint", {{540, 1200}, {500, 70}}, "好评解锁", 40, palette::kGold);
    manager.Lock = &lock.gameObject();
    GameButton(page2, "OnJumpBtnClick", {540, 960}, "跳跃达人", "hub2/game_jump", palette::kCoral,
               manager, &MainGameManager::OnJumpBtnClick);

    MakeButton(bg, "OnViewGroupViewBtnClick", "OnViewGroupViewBtnClick", {{300, 360}, {300, 100}},
               "hub2/button_page", palette::kNight, "第一页",
               Bind(manager, &MainGameManager::OnViewGroupViewBtnClick));
    MakeButton(bg, "OnView2GroupViewBtnClick", "OnView2GroupViewBtnClick", {{780, 360}, {300, 100}},
               "hub2/button_page", palette::kNight, "第二页",
               Bind(manager, &MainGameManager::OnView2GroupViewBtnClick));
    MakeButton(bg, "OnExchangeBtnClick", "OnExchangeBtnClick", {{300, 200}, {360, 110}},
               "hub/button_cdkey", palette::kSky, "兑换码",
               Bind(manager, &MainGameManager::OnExchangeBtnClick));
    MakeButton(bg, "OnRewardBtnClick", "OnRewardBtnClick", {{780, 200}, {360, 110}},
               "hub2/button_reward", palette::kGold, "奖励",
               Bind(manager, &MainGameManager::OnRewardBtnClick));

    // The reward panel stands in for the background, so it is not inside it.
    engine::GameObject& reward =
        MakeImage(canvas, "Reward", kFullScreen, "hub2/reward_panel", palette::kNight).gameObject();
    manager.Reward = &reward;
    MakeText(reward, "Title", {{540, 1300}, {900, 120}}, "奖励", 80, palette::kGold);
    MakeText(reward, "Note", {{540, 1080}, {900, 200}}, "暂无奖励", 44, palette::kCream);
    MakeButton(reward, "OnCloseBtnClick", "OnCloseBtnClick", {{540, 600}, {300, 110}},
               "hub/button_close", palette::kCoral, "关闭",
               Bind(manager, &MainGameManager::OnCloseBtnClick));
    reward.SetActive(false);
}
