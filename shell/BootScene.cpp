// "Boot": the splash shown while the host is asked for the hub layout.
#include "engine/ui/Image.h"
#include "shell/LoadingUIType.h"
#include "shell/Palette.h"
#include "shell/SceneKit.h"
#include "shell/Scenes.h"
#include "shell/SplashLoadingBar.h"

// Builds the splash from back to front. Child elements are given in the same canvas coordinates as
// their parents, which is why the fill repeats the bar's rectangle instead of starting from zero.
void BuildBoot(engine::Scene& scene) {
    engine::GameObject& camera = MakeMainCamera(scene);
    camera.AddComponent<LoadingUIType>();  // after the bridge, which it asks for the UI type

    engine::GameObject& canvas = MakeCanvas(scene);
    MakeImage(canvas, "Background", kFullScreen, "boot/bg");
    MakeDecor(canvas, "Halo", {{540, 1220}, {720, 720}}, "boot/halo");
    MakeImage(canvas, "Logo", {{540, 1220}, {480, 480}}, "boot/logo");
    MakeText(canvas, "Title", {{540, 880}, {960, 140}}, "Pocket Arcade", textsize::kHero,
             palette::kCream);
    MakeText(canvas, "Subtitle", {{540, 775}, {960, 90}}, "口袋街机 · 六款小游戏", 56,
             palette::kGold);

    engine::Image& bar = MakeImage(canvas, "LoadingBar", {{540, 440}, {720, 44}}, "ui/progress_bg");
    engine::Image& fill =
        MakeImage(bar.gameObject(), "Fill", {{540, 440}, {720, 44}}, "ui/progress_fill");
    // The fill amount reveals the picture from one side only in Filled mode with a horizontal
    // method; it starts at 0 so that the first frame shows an empty bar.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.setFillAmount(0);
    auto& progress = bar.gameObject().AddComponent<SplashLoadingBar>();
    progress.fill = &fill;
    // Taken from LoadingUIType's constant rather than written as a number, so a change to the boot
    // time reaches the bar too.
    progress.seconds = LoadingUIType::kBootSeconds;
    MakeText(canvas, "LoadingText", {{540, 365}, {720, 60}}, "加载中…", 40, palette::kCream);
}
