// Drawing costs on the software renderer at 540 × 960, the default window's size: the output a
// headless screenshot or a window without a GPU gets.
//
// draw/<scene> plays a scene as it is met and times the drawing of each frame alone
// (bench/DrawTiming.h: mean, p50_ms, p99_ms); the games' rounds have theirs in their own
// programs.
#include "bench/BenchApp.h"
#include "bench/DrawTiming.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/knife/LuckyRoll.h"
#include "games/snowball/ArenaContent.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kDt = bench::kDrawDt;

// How a scene is played between draws: set up once after its load, then a step before every
// frame (a tap, a turn of the wheel).
struct Play {
    std::function<void(engine::Runtime&)> setUp = [](engine::Runtime&) {};
    std::function<void(engine::Runtime&, int frame)> step = [](engine::Runtime&, int) {};
    int warmFrames = 10;  // played before the first draw: pictures uploaded, texts rendered
};

void DrawScene(benchmark::State& state, const std::string& scene, const Play& play) {
    engine::Runtime runtime(bench::AppOptions());
    engine::Engine& engine = runtime.engine();
    auto start = [&] {
        engine.LoadSceneNow(scene);
        runtime.Frame(kDt);
        play.setUp(runtime);
        for (int i = 0; i < play.warmFrames; ++i) runtime.Frame(kDt);
    };
    start();
    bench::TimePlayedDraws(state, runtime, [&](int frame) {
        // A scene that moved on by itself (the boot) is started again.
        const bool again = engine.activeSceneName() != scene;
        if (again) start();
        play.step(runtime, frame);
        return again;
    });
}

void Register(const std::string& scene, const Play& play = {}) {
    std::string name = "draw/";
    name += scene;
    benchmark::RegisterBenchmark(name.c_str(),
                                 [scene, play](benchmark::State& s) { DrawScene(s, scene, play); })
        ->UseManualTime()
        ->Iterations(bench::kDrawnFrames)
        ->Unit(benchmark::kMillisecond);
}

// A tap of the primary pointer at a reference-screen point, down this frame and up the next.
void Tap(engine::Runtime& runtime, engine::Vector2 at) {
    runtime.input().QueuePointerDown(at);
    runtime.input().QueuePointerUp(at);
}

// The knife home with its menu put away and the lucky wheel turning at full speed all along.
Play WheelTurning() {
    Play p;
    p.setUp = [](engine::Runtime& runtime) {
        engine::Engine& e = runtime.engine();
        e.FindIncludingInactive("Menu")->SetActive(false);
        e.FindIncludingInactive("WheelWorld")->SetActive(true);
        e.FindIncludingInactive("LuckyRoll")->SetActive(true);
    };
    p.step = [](engine::Runtime& runtime, int) {
        LuckyRoll& roll =
            *runtime.engine().FindIncludingInactive("LuckyRoll")->GetComponent<LuckyRoll>();
        roll.isPause = false;
        roll.isStart = false;
        roll.mInitSpeed = 2000;
    };
    return p;
}

// The knife round played by tapping twice a second: knives fly, stick, and now and then one
// hits another and the round ends in its panels.
Play KnifeRound() {
    Play p;
    p.step = [](engine::Runtime& runtime, int frame) {
        if (frame % 30 == 0) Tap(runtime, {540, 600});
    };
    return p;
}

// Where the stick is pressed in an arena, and how far its knob is pushed: 0.6 of its reach
// walks the player at 4.5 m/s, faster than the bots, so it meets them as it goes.
constexpr engine::Vector2 kStickAt{540, 520};
constexpr float kStickPush = 0.6f * 130;

// The stick pushed to walk the player round the arena's middle on the circle it started on:
// along the circle, turned in by how far it has strayed. Its ball rolls and grows all along,
// it meets the bots and their balls, and it stays on the floor as a player would.
void SteerRound(engine::Runtime& runtime, float radius) {
    const engine::GameObject* player = runtime.engine().FindWithTag("Player");
    if (!player) return;
    const engine::Vector3 at = player->transform().position();
    const engine::Vector2 from{at.x, at.z};
    const float away = std::max(glm::length(from), 0.1f);
    const engine::Vector2 out = from / away;
    const engine::Vector2 along{-out.y, out.x};
    const engine::Vector2 way = glm::normalize(along + 2.0f * (radius - away) / radius * out);
    runtime.input().QueuePointerMove(kStickAt + kStickPush * way);
}

// An arena past its count, the player walking round it with the stick held: balls roll and
// grow, bots push theirs about and now and then two balls burst on each other.
Play Arena(int level) {
    const float radius = arena::Layouts()[static_cast<size_t>(level - 1)].spawnRadius;
    Play p;
    p.warmFrames = 0;
    p.setUp = [radius](engine::Runtime& runtime) {
        runtime.input().QueuePointerDown(kStickAt);
        runtime.Frame(kDt);
        for (int i = 0; i < 180; ++i) {
            SteerRound(runtime, radius);
            runtime.Frame(kDt);
        }
    };
    p.step = [radius](engine::Runtime& runtime, int) { SteerRound(runtime, radius); };
    return p;
}

[[maybe_unused]] const bool kRegistered = [] {
    Register("Boot");
    Register("GameStart1");
    Register("GameStart2");
    Register("1.Home", WheelTurning());
    Register("1.Game", KnifeRound());
    Register("EnterName");
    for (int level = 1; level <= 7; ++level)
        Register(std::string("s").append(std::to_string(level)), Arena(level));
    Register("QMTB");  // the arena's start screen over its field of mini-bots
    Register("GiveYourNameScreen");
    return true;
}();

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
