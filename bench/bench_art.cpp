// The art registry on a warm registry: what the drawer pays to look up a painted picture by
// name, as it does for every picture it draws every frame. 200 pictures with names like the
// app's; alone, and with other threads asking at the same time.
#include "engine/art/Art.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kPictures = 200;

const std::vector<std::string>& WarmNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int i = 0; i < kPictures; ++i) {
            std::string name = "bench/ui/button_";
            name += std::to_string(i);
            engine::art::Register(name, [] {
                engine::art::Picture p;
                p.width = p.height = 8;
                p.pixels.assign(64, 0xff336699u);
                return p;
            });
            out.push_back(std::move(name));
        }
        for (const std::string& name : out) engine::art::Get(name);
        return out;
    }();
    return names;
}

void GetWarm(benchmark::State& state) {
    const std::vector<std::string>& names = WarmNames();
    size_t i = static_cast<size_t>(state.thread_index()) * 37;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::art::Get(names[i % names.size()]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetWarm)->Name("art/get_warm")->Threads(1)->Threads(4);

}  // namespace
