// Drawing costs on the software renderer at 540 × 960, the default window's size: the output a
// headless screenshot or a window without a GPU gets.
#include "bench/BenchApp.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One whole frame of hub 1 (its cameras, pictures and labels), after a first frame has
// uploaded the pictures and rendered the texts.
void DrawHub1(benchmark::State& state) {
    engine::Runtime runtime(bench::AppOptions());
    runtime.engine().LoadSceneNow("GameStart1");
    for (int i = 0; i < 10; ++i) runtime.Frame(1.0f / 60);
    engine::Offscreen screen;
    screen.Render(runtime.engine());
    for (auto _ : state) screen.Render(runtime.engine());
}
BENCHMARK(DrawHub1)->Name("draw/hub1")->Unit(benchmark::kMillisecond);

// A frame of 100 labels that are all in the text cache.
void DrawTextCached(benchmark::State& state) {
    engine::Engine engine;
    engine::Canvas& canvas = engine::Canvas::Create(engine.activeScene());
    for (int i = 0; i < 100; ++i) {
        engine::GameObject& o = canvas.gameObject().CreateChild("Label");
        engine::RectTransform::Of(o).setSizeDelta({300, 60});
        o.transform().setPosition({190.0f + 350.0f * static_cast<float>(i % 3),
                                   100.0f + 17.0f * static_cast<float>(i), 0});
        auto& text = o.AddComponent<engine::Text>();
        std::string label = "得分 ";
        label += std::to_string(i);
        text.setText(std::move(label));
        text.setFontSize(40);
    }
    engine::Offscreen screen;
    screen.Render(engine);
    for (auto _ : state) screen.Render(engine);
    state.counters["renders"] = static_cast<double>(screen.drawer().textStats().misses);
}
BENCHMARK(DrawTextCached)->Name("draw/text_cached")->Unit(benchmark::kMicrosecond);

}  // namespace
