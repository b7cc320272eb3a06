/*
 * Turns a test's choices into the options the headless base class starts from, above all the
 * callback that registers scenes.
 */
#include "ShellApp.h"

#include "shell/Scenes.h"

namespace {

engine::testing::Headless::Options MakeShellOptions(std::function<void(engine::Engine&)> moreScenes,
                                                    engine::testing::HostKind host,
                                                    arcade::HostSwitches switches) {
    engine::testing::Headless::Options o;
    o.host = host;
    o.switches = switches;
    // The callback is moved into the closure because it runs after this function has returned. An
    // empty one is skipped, as calling it would throw.
    o.registerScenes = [more = std::move(moreScenes)](engine::Engine& e) {
        RegisterShellScenes(e);
        if (more) more(e);
        RegisterPlaceholderScenes(e);
    };
    return o;
}

}  // namespace

ShellApp::ShellApp(std::function<void(engine::Engine&)> moreScenes, engine::testing::HostKind host,
                   arcade::HostSwitches switches)
    : Headless(MakeShellOptions(std::move(moreScenes), host, switches)) {}
