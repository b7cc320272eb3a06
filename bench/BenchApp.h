// The whole app on a fixed seed: what every benchmark of a real scene starts from.
#pragma once

#include "app/AllScenes.h"
#include "engine/runtime/Runtime.h"

namespace bench {

inline engine::RuntimeOptions AppOptions() {
    engine::RuntimeOptions o;
    o.engine.seed = 1;
    o.registerScenes = arcade::RegisterAllScenes;
    return o;
}

}  // namespace bench
