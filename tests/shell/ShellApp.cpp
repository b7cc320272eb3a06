#include "ShellApp.h"

#include "shell/GameHooks.h"
#include "shell/GlobalValue.h"
#include "shell/Scenes.h"
#include "shell/Service.h"
#include "shell/VibrationButton.h"

namespace {

// Process-wide values a run starts with; each test is a fresh run.
void ResetStatics() {
    Service::order_num = Service::order_num1 = Service::order_num2 = Service::kNoOrder;
    Service::noHost = false;
    GlobalValue::TheRecordNumber.clear();
    VibrationButton::vibrationEnabled = true;
    for (GameHook h : {GameHook::CrowdFollowers, GameHook::SnowballRevive, GameHook::DashCoins,
                       GameHook::KeeperSpecialPoints, GameHook::SnowballMusicStop})
        GameHooks::Unregister(h);
}

engine::testing::Headless::Options MakeShellOptions(std::function<void(engine::Engine&)> moreScenes,
                                                    engine::testing::HostKind host,
                                                    arcade::HostSwitches switches) {
    ResetStatics();
    engine::testing::Headless::Options o;
    o.host = host;
    o.switches = switches;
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
