// pocket-arcade: the app. Headless runs and the driver protocol are described in docs/driver.md.
#include "app/AllScenes.h"
#include "app/AppOptions.h"
#include "app/Driver.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/prefs/DefaultPrefsFile.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"

#include <fstream>
#include <iostream>

namespace {

int RunHeadless(engine::Runtime& runtime, const arcade::AppOptions& o) {
    const long frames = o.frames.value_or(600);
    std::vector<std::string> visited{runtime.engine().activeSceneName()};
    long ran = 0;
    for (; ran < frames && !runtime.exitRequested(); ++ran) {
        runtime.Frame(o.dt);
        if (runtime.engine().activeSceneName() != visited.back())
            visited.push_back(runtime.engine().activeSceneName());
    }
    std::string road;
    for (auto& s : visited) road += (road.empty() ? "" : " -> ") + s;
    std::cout << "headless run: " << ran << " frames (" << static_cast<double>(ran) * o.dt
              << " s); scenes: " << road << "; coins: " << runtime.prefs().GetInt("Coin", 0)
              << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::log::Init();
    auto parsed = arcade::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const arcade::AppOptions& o = *parsed.options;

    if (o.host == "desktop") {
        std::cerr << "error: --host desktop needs the window, which this build does not have; use "
                     "auto or record\n";
        return 2;
    }
    if (!o.headless) engine::log::Info("this build has no window yet: running headless");
    if (o.assetDir) engine::Resources::SetAssetDir(*o.assetDir);

    engine::RuntimeOptions ro;
    ro.engine.seed = o.seed;
    ro.prefsFile = engine::DefaultPrefsFile(o.dataDir);
    ro.host = o.host == "record" || (o.host.empty() && o.drive) ? engine::HostKind::Record
                                                                : engine::HostKind::Auto;
    ro.switches.uiType = o.uiType;
    ro.switches.video = o.video;
    ro.switches.comment = o.comment;
    ro.registerScenes = arcade::RegisterAllScenes;
    engine::Runtime runtime(ro);
    engine::log::Info("stored settings: {}", ro.prefsFile->string());

    const std::string start = o.scene.value_or(arcade::kBootScene);
    if (!runtime.engine().HasScene(start)) {
        std::string names;
        for (auto& n : runtime.engine().sceneNames()) names += (names.empty() ? "" : ", ") + n;
        std::cerr << "error: no scene is named \"" << start << "\"; the scenes are: " << names
                  << "\n";
        return 2;
    }
    runtime.engine().LoadSceneNow(start);

    if (o.drive) {
        arcade::Driver driver(runtime, o.dt, std::cout);
        if (*o.drive == "-") {
            driver.Run(std::cin);
        } else {
            std::ifstream script(*o.drive);
            if (!script) {
                std::cerr << "error: cannot read the driver script \"" << *o.drive << "\"\n";
                return 2;
            }
            driver.Run(script);
        }
        return 0;
    }
    return RunHeadless(runtime, o);
}
