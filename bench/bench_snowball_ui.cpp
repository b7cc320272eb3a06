// The snowball arena's interface: a frame of the name screen, a frame of a level's tags, HUD and
// panel alone (the round's own work is measured with the round), the first render of the
// background loop, and the painting of the biggest panel pictures.
#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "engine/art/Art.h"
#include "engine/runtime/Runtime.h"
#include "games/snowball/BGMusicTune.h"
#include "games/snowball/NameArt.h"
#include "games/snowball/PanelArt.h"

namespace {

void NameScreenFrame(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    runtime.engine().LoadSceneNow("EnterName");
    runtime.Frame(1.0f / 60);
    for (auto _ : state) runtime.Frame(1.0f / 60);
}
BENCHMARK(NameScreenFrame)->Name("snowball_ui/name_screen_frame");

// A level scene with its round frozen (time scale 0): what is left is the interface's frame —
// eleven tags projected and written, the counters refreshed — and the engine's fixed costs.
void LevelInterfaceFrame(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    runtime.engine().LoadSceneNow("s1");
    runtime.Frame(1.0f / 60);
    runtime.engine().time().timeScale = 0;  // no fixed step, no tween: the round stands still
    for (auto _ : state) runtime.Frame(1.0f / 60);
}
BENCHMARK(LevelInterfaceFrame)->Name("snowball_ui/level_interface_frame_paused");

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
