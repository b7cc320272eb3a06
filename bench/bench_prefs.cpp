// Stored settings: the cost of the commit that ends every frame with changed settings.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

void CommitTenKeys(benchmark::State& state) {
    // The process id keeps runs going at the same time out of each other's directory; clearing it
    // first drops leftovers under a reused id.
    const fs::path dir = fs::temp_directory_path() / ("bench-prefs-" + std::to_string(getpid()));
    fs::remove_all(dir);
    const std::array<std::string, 5> intKeys{"Coin", "Level", "BestScore", "uiType", "Knife"};
    const std::array<std::string, 5> stringKeys{"Name", "Skin", "LastGame", "Unlocked", "Code"};
    {
        engine::PrefsStore store(dir / "settings.db");
        // After the skip the timed loop runs no iterations, and control still reaches the cleanup
        // below.
        if (!store.persistent()) state.SkipWithError("the settings file could not be opened");
        int32_t round = 0;
        for (auto _ : state) {
            // The round number changes all ten values before each commit: round 3 stores 3 and
            // "value 3".
            for (std::size_t i = 0; i < intKeys.size(); ++i) {
                store.SetInt(intKeys[i], round);
                store.SetString(stringKeys[i], "value " + std::to_string(round));
            }
            store.Commit();
            ++round;
        }
    }
    // The store's block has closed, so it is destroyed before its directory goes.
    fs::remove_all(dir);
}
BENCHMARK(CommitTenKeys)->Name("prefs/commit_10_keys");

}  // namespace
