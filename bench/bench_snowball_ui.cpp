// The snowball arena's interface: a frame of the name screen, a level's interface as the player
// sees it with the round standing still (beside the whole frozen level frame, to show its share),
// the first render of the background loop, and the painting of the biggest panel pictures.
#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "engine/art/Art.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Offscreen.h"
#include "games/snowball/BGMusicTune.h"
#include "games/snowball/KGenerateNameForTopBoth.h"
#include "games/snowball/KTrackSceneObject.h"
#include "games/snowball/NameArt.h"
#include "games/snowball/PanelArt.h"
#include "games/snowball/PlayerNameTexting.h"
#include "games/snowball/killsDisplaying.h"

#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;

void NameScreenFrame(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    runtime.engine().LoadSceneNow("EnterName");
    runtime.Frame(1.0f / 60);
    for (auto _ : state) runtime.Frame(1.0f / 60);
}
BENCHMARK(NameScreenFrame)->Name("snowball_ui/name_screen_frame");

// A level frame at time scale 0: no fixed step and no tween, yet the frame is not idle — the
// shadows still cast their rays into the 3D world (synced for them), the bots still pick their
// way on the navigation mesh, and the interface below does its part.
void LevelFrameFrozen(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    runtime.engine().LoadSceneNow("s1");
    runtime.Frame(kFrame);
    runtime.engine().time().timeScale = 0;  // the round stands still
    for (auto _ : state) runtime.Frame(kFrame);
}
BENCHMARK(LevelFrameFrozen)->Name("frame/snowball_level_frozen")->Unit(benchmark::kMicrosecond);

template <class T>
std::vector<engine::Ref<T>> All() {
    std::vector<engine::Ref<T>> all;
    for (T* c : engine::FindObjectsOfType<T>()) all.emplace_back(c);
    return all;
}

// The level's interface: what it does each frame (eleven tags follow their characters and keep
// off the HUD, the counters and the names are checked: its components' hooks, called here so
// that nothing else of the frame runs) and its canvases drawn on the software renderer at
// 540 × 960 — the HUD and the tags, and with `winPanel` the win panel over them, faded in. The
// round stands still (time scale 0), and the world's camera draws nothing (culling mask 0): the
// world's drawing is draw/snowball_round, the rest of the frame the one above.
void LevelInterface(benchmark::State& state, bool winPanel) {
    engine::Runtime runtime(bench::AppOptions());
    engine::Engine& engine = runtime.engine();
    engine.LoadSceneNow("s1");
    runtime.Frame(kFrame);
    if (winPanel) {
        engine::GameObject* panels = engine.Find("Panels");
        engine::Transform* panel = panels ? panels->transform().Find("WinGameUI") : nullptr;
        if (!panel) {
            state.SkipWithError("level s1 has no WinGameUI panel");
            return;
        }
        panel->gameObject().SetActive(true);
        for (int i = 0; i < 30; ++i) runtime.Frame(kFrame);  // past its quarter-second fade
    }
    engine.time().timeScale = 0;
    for (engine::Camera* camera : engine::Camera::allCameras()) camera->setCullingMask(0);
    const auto tags = All<KTrackSceneObject>();
    const auto botNames = All<KGenerateNameForTopBoth>();
    const auto playerName = All<PlayerNameTexting>();
    const auto counters = All<killsDisplaying>();
    if (tags.size() != 11 || playerName.size() != 1 || counters.size() != 1) {
        state.SkipWithError("level s1 does not show eleven tags, one player name and one HUD");
        return;
    }
    engine::Offscreen screen;
    screen.Render(engine);  // the pictures uploaded, the texts rendered
    for (auto _ : state) {
        for (const auto& c : counters) c->Update();
        for (const auto& c : playerName) c->Update();
        for (const auto& c : botNames) c->Update();
        for (const auto& c : tags) c->LateUpdate();
        screen.Render(engine);
    }
}
BENCHMARK_CAPTURE(LevelInterface, hud, false)
    ->Name("snowball_ui/level_interface")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LevelInterface, win_panel, true)
    ->Name("snowball_ui/level_interface_win_panel")
    ->Unit(benchmark::kMicrosecond);

void RenderBackgroundLoop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RenderSnowballMusic());
}
BENCHMARK(RenderBackgroundLoop)->Name("snowball_ui/bgm_render")->Unit(benchmark::kMillisecond);

// A picture registered again is painted afresh on its next Get.
void PaintPicture(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        RegisterNameArt();
        RegisterPanelArt();
        benchmark::DoNotOptimize(engine::art::Get(name));
    }
}
BENCHMARK_CAPTURE(PaintPicture, name_bg, "snowball/ui/name_bg")
    ->Name("snowball_ui/paint_name_bg")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintPicture, panel_win, "snowball/ui/panel_win")
    ->Name("snowball_ui/paint_panel_win")
    ->Unit(benchmark::kMillisecond);

}  // namespace
