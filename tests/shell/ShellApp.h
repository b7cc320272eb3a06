// ShellApp: the headless app with only the shell's scenes (plus any a test adds) and the
// placeholders, each run starting from the shell's process-wide values as a fresh launch would.
#pragma once

#include "tests/support/Headless.h"

class ShellApp : public engine::testing::Headless {
public:
    // `moreScenes` registers a test's own scenes before the placeholders fill the gaps.
    explicit ShellApp(std::function<void(engine::Engine&)> moreScenes = {},
                      engine::testing::HostKind host = engine::testing::HostKind::Record,
                      arcade::HostSwitches switches = {});
};
