// The art registry: what the drawer pays to look up a painted picture by name on a warm
// registry (as it does for every picture it draws every frame), and what painting the pictures
// costs — every registered picture of the hubs and of the knife game, at the default window's
// scale, painted one after another on one thread.
#include "engine/art/Art.h"
#include "games/knife/HomeArt.h"
#include "games/knife/RoundArt.h"
#include "shell/ShellArt.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace art = engine::art;

namespace {

constexpr int kPictures = 200;

const std::vector<std::string>& WarmNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int i = 0; i < kPictures; ++i) {
            std::string name = "bench/ui/button_";
            name += std::to_string(i);
            art::Register(name, [] {
                art::Picture p;
                p.width = p.height = 8;
                p.pixels.assign(64, 0xff336699u);
                return p;
            });
            out.push_back(std::move(name));
        }
        for (const std::string& name : out) art::Get(name);
        return out;
    }();
    return names;
}

void GetWarm(benchmark::State& state) {
    const std::vector<std::string>& names = WarmNames();
    size_t i = static_cast<size_t>(state.thread_index()) * 37;
    for (auto _ : state) {
        benchmark::DoNotOptimize(art::Get(names[i % names.size()]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetWarm)->Name("art/get_warm")->Threads(1)->Threads(4);

// The pictures of one owner: the hubs' (with the generic "ui/" pieces they show) or a game's.
std::vector<std::string> Pictures(bool knife) {
    static const bool registered = [] {
        RegisterShellArt();
        home_art::Register();
        roundart::RegisterRoundArt();
        return true;
    }();
    (void)registered;
    std::vector<std::string> out;
    for (std::string& name : art::Names()) {
        const bool isKnife = name.starts_with("knife/");
        if (name.starts_with("bench/") || isKnife != knife) continue;
        out.push_back(std::move(name));
    }
    return out;
}

// Each picture painted anew every time (the cache holds none), at 540 × 960's scale.
void PaintAll(benchmark::State& state, bool knife) {
    const std::vector<std::string> names = Pictures(knife);
    const art::CacheStats before = art::Cache();
    art::SetCacheLimit(0);
    art::SetPaintScale(0.5f);
    size_t pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const std::string& name : names) {
            const art::PictureRef p = art::Get(name);
            if (p) pixels += p->pixels.size();
        }
    }
    art::SetPaintScale(1);
    art::SetCacheLimit(before.limit);
    state.counters["pictures"] = static_cast<double>(names.size());
    state.counters["Mpixels"] = static_cast<double>(pixels) / 1e6;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK_CAPTURE(PaintAll, hubs, false)->Name("art/paint_all/hubs")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintAll, knife, true)
    ->Name("art/paint_all/knife")
    ->Unit(benchmark::kMillisecond);

}  // namespace
