// The knife home's costs: a frame of the lucky wheel spinning (its turn, the pointer's segment
// test, the riding labels) and the drawing of the home, the open shop and the turning wheel on
// the software renderer at 540 × 960.
#include "bench/BenchApp.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Offscreen.h"
#include "games/knife/KnifeShop.h"
#include "games/knife/LuckyRoll.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr float kDt = 1.0f / 60;

struct Home {
    enum class Page { Menu, Shop, Wheel };

    explicit Home(Page page) {
        runtime = std::make_unique<engine::Runtime>(bench::AppOptions());
        engine::Engine& e = runtime->engine();
        e.LoadSceneNow("1.Home");
        runtime->Frame(kDt);
        if (page == Page::Shop) KnifeShop::intance->showShop();
        if (page == Page::Wheel) {
            e.FindIncludingInactive("Menu")->SetActive(false);
            e.FindIncludingInactive("WheelWorld")->SetActive(true);
            e.FindIncludingInactive("LuckyRoll")->SetActive(true);
        }
        for (int i = 0; i < 10; ++i) runtime->Frame(kDt);
    }
    // Keeps the wheel turning at full speed, whatever the draw's count.
    void Spin() {
        LuckyRoll& roll =
            *runtime->engine().FindIncludingInactive("LuckyRoll")->GetComponent<LuckyRoll>();
        roll.isPause = false;
        roll.isStart = false;
        roll.mInitSpeed = 2000;
    }
    std::unique_ptr<engine::Runtime> runtime;
};

void FrameWheelSpinning(benchmark::State& state) {
    Home home(Home::Page::Wheel);
    for (auto _ : state) {
        home.Spin();
        home.runtime->Frame(kDt);
    }
}
BENCHMARK(FrameWheelSpinning)->Name("frame/knife_home_wheel")->Unit(benchmark::kMicrosecond);

void Draw(benchmark::State& state, Home::Page page) {
    Home home(page);
    engine::Offscreen screen;
    screen.Render(home.runtime->engine());
    for (auto _ : state) {
        if (page == Home::Page::Wheel) {
            home.Spin();
            home.runtime->Frame(kDt);
        }
        screen.Render(home.runtime->engine());
    }
}
BENCHMARK_CAPTURE(Draw, menu, Home::Page::Menu)
    ->Name("draw/knife_home")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, shop, Home::Page::Shop)
    ->Name("draw/knife_shop")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, wheel, Home::Page::Wheel)
    ->Name("draw/knife_wheel_turning")
    ->Unit(benchmark::kMillisecond);

}  // namespace
