// DemoTour: the headless walk through the app that a run without a display makes — boot, hub 1,
// each game the hub opens for a few seconds with simple taps, and back — printing what happened
// and writing a screenshot of every stop.
#pragma once

#include "engine/runtime/Runtime.h"

#include <filesystem>
#include <iosfwd>

namespace arcade {

// Runs the tour on `runtime` (its scenes registered, nothing loaded yet), frames of `dt`
// seconds. Returns false when a screenshot could not be written.
bool RunDemoTour(engine::Runtime& runtime, float dt, const std::filesystem::path& shotDir,
                 std::ostream& out);

}  // namespace arcade
