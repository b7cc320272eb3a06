// The whole app on a fixed seed: what every benchmark of a real scene starts from.
#pragma once

#include "app/AllScenes.h"
#include "engine/runtime/Runtime.h"

namespace bench {

// Also puts the games' statics back to a fresh run's, as the test harness does: a benchmark
// then measures the same thing whichever benchmarks of its program ran before it.
inline engine::RuntimeOptions AppOptions() {
    arcade::ResetAllState();
    engine::RuntimeOptions o;
    o.engine.seed = 1;
    o.registerScenes = arcade::RegisterAllScenes;
    return o;
}

}  // namespace bench
