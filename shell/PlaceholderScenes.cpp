// Placeholders for the scenes the hubs open before their games exist: a title, a line saying the
// game is coming, and a back button that returns to the hub. Each is laid out with the names the
// back key looks for in its scene (Canvas/Menu in "Gameplay", GUIs/MainMenuGUI in "scene",
// MainCanvas/BackmenuButton in "VRDN"), so the back key behaves as it will in the real game.
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/Palette.h"
#include "shell/SceneKit.h"
#include "shell/Scenes.h"
#include "shell/Service.h"

#include <array>

namespace {

struct Placeholder {
    const char* scene;
    const char* title;
    const char* canvas;   // the root the back key looks under
    const char* panel;    // the panel it must see
    const char* picture;  // the game's picture
};

const std::array<Placeholder, 12> kPlaceholders{{
    {"Gameplay", "人群大作战", "Canvas", "Menu", "placeholder/crowd"},
    {"QMTB", "迷你机器人", "Canvas", "Panel", "placeholder/minibot"},
    {"EnterName", "雪球大战", "Canvas", "Panel", "placeholder/snowball"},
    {"VRDN", "方块冲刺", "MainCanvas", "Panel", "placeholder/dash"},
    {"scene", "守护者", "GUIs", "MainMenuGUI", "placeholder/keeper"},
    {"1.Home", "飞刀达人", "Canvas", "Panel", "placeholder/knife"},
    {"1.Game", "飞刀达人", "Canvas", "Panel", "placeholder/knife"},
    {"MainMenu", "主菜单", "Canvas", "Panel", "boot/logo"},
    {"Loading", "滚球跑酷", "Canvas", "Panel", "placeholder/roll"},
    {"Block", "方块消除", "Canvas", "Panel", "placeholder/block"},
    {"Snake", "贪吃蛇", "Canvas", "Panel", "placeholder/snake"},
    {"2.StartJump", "跳跃达人", "Canvas", "Panel", "placeholder/jump"},
}};

void BuildPlaceholder(engine::Scene& scene, const Placeholder& p) {
    MakeMainCamera(scene);
    engine::GameObject& canvas = MakeCanvas(scene, p.canvas);
    engine::GameObject& panel =
        MakeImage(canvas, p.panel, kFullScreen, "placeholder/bg").gameObject();
    MakeDecor(panel, "Card", {{540, 1120}, {880, 980}}, "placeholder/card");
    MakeDecor(panel, "Picture", {{540, 1250}, {520, 520}}, p.picture);
    MakeText(panel, "Title", {{540, 880}, {800, 120}}, p.title, 88, palette::kGold);
    MakeText(panel, "ComingSoon", {{540, 770}, {800, 80}}, "游戏即将推出，敬请期待",
             textsize::kBody, palette::kCream);
    // The dash game's back key needs its back button itself, right under the canvas, visible.
    const bool dash = std::string_view(p.scene) == "VRDN";
    MakeButton(canvas, dash ? "BackmenuButton" : "Back", "Back", {{540, 450}, {380, 136}},
               GoldButton(), "返回", [] { Service::ReturnToHub(); });
}

}  // namespace

void RegisterPlaceholderScenes(engine::Engine& engine) {
    for (const Placeholder& p : kPlaceholders) {
        if (engine.HasScene(p.scene)) continue;
        engine.RegisterScene(p.scene, [&p](engine::Scene& scene) { BuildPlaceholder(scene, p); });
        engine::log::Info("scene '{}' is a placeholder until its game registers it", p.scene);
    }
}
