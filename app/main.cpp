// pocket-arcade: the app. Headless runs and the driver protocol are described in docs/driver.md.
#include "app/AllScenes.h"
#include "app/AppOptions.h"
#include "app/DemoTour.h"
#include "app/Driver.h"
#include "app/desktop/DesktopHost.h"
#include "engine/art/Art.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SynthClips.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/prefs/DefaultPrefsFile.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/Window.h"
#include "shell/AutoHost.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

// Paints every picture ahead of its first frame, on the cores the frame loop leaves free.
engine::art::Prewarm PrewarmPictures() {
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    return engine::art::Prewarm(std::min(4u, cores - 1));
}

int RunHeadless(engine::Runtime& runtime, const arcade::AppOptions& o) {
    // Made before the frames so that texts are measured with the font they are drawn in.
    std::optional<engine::Offscreen> offscreen;
    if (o.screenshot) offscreen.emplace();
    const long frames = o.frames.value_or(600);
    std::vector<std::string> visited{runtime.engine().activeSceneName()};
    long ran = 0;
    for (; ran < frames && !runtime.exitRequested(); ++ran) {
        runtime.Frame(o.dt);
        if (offscreen) offscreen->RenderForShares(runtime.engine());
        if (runtime.engine().activeSceneName() != visited.back())
            visited.push_back(runtime.engine().activeSceneName());
    }
    std::string road;
    for (auto& s : visited) road += (road.empty() ? "" : " -> ") + s;
    std::cout << "headless run: " << ran << " frames (" << static_cast<double>(ran) * o.dt
              << " s); scenes: " << road << "; coins: " << runtime.prefs().GetInt("Coin", 0)
              << "\n";
    if (offscreen) {
        offscreen->Render(runtime.engine());
        if (!offscreen->SavePng(*o.screenshot)) return 1;
        std::cout << "screenshot: " << o.screenshot->string() << "\n";
    }
    return 0;
}

// The runtime every mode shares; the window's runs get the desktop host unless --host says
// otherwise, headless ones a recording host under the driver and the answering one elsewhere.
engine::RuntimeOptions MakeRuntimeOptions(const arcade::AppOptions& o, bool windowed,
                                          arcade::DesktopHost** desktop) {
    engine::RuntimeOptions ro;
    ro.engine.seed = o.seed;
    ro.prefsFile = engine::DefaultPrefsFile(o.dataDir);
    const arcade::HostSwitches switches{o.uiType, o.video, o.comment};
    // A picture the pictures folder cannot take goes next to the stored settings.
    const std::filesystem::path dataDir = ro.prefsFile->parent_path();
    ro.registerScenes = arcade::RegisterAllScenes;
    if (o.host == "desktop" || (windowed && o.host.empty())) {
        ro.makeHost = [switches, dataDir, desktop](engine::HostMessageQueue& queue) {
            auto host = std::make_unique<arcade::DesktopHost>(queue, switches);
            host->shareSheet().SetFallbackFolder(dataDir);
            *desktop = host.get();
            return host;
        };
    } else if (o.host != "record" && !(o.host.empty() && o.drive)) {
        ro.makeHost = arcade::AutoHostMaker(switches, dataDir);
    }
    return ro;
}

bool LoadStartScene(engine::Runtime& runtime, const arcade::AppOptions& o) {
    const std::string start = o.scene.value_or(arcade::kBootScene);
    if (!runtime.engine().HasScene(start)) {
        std::string names;
        for (auto& n : runtime.engine().sceneNames()) names += (names.empty() ? "" : ", ") + n;
        std::cerr << "error: no scene is named \"" << start << "\"; the scenes are: " << names
                  << "\n";
        return false;
    }
    return runtime.engine().LoadSceneNow(start);
}

int RunWindow(engine::Window& window, const arcade::AppOptions& o) {
    arcade::DesktopHost* desktop = nullptr;
    engine::Runtime runtime(MakeRuntimeOptions(o, true, &desktop));
    if (auto sound = engine::OpenSdlAudio()) runtime.audio().SetBackend(std::move(sound));
    const engine::art::Prewarm prewarm = PrewarmPictures();
    if (!LoadStartScene(runtime, o)) return 2;
    if (desktop) window.OnKey(engine::KeyCode::F1, [desktop] { desktop->ToggleSettings(); });
    long frames = 0;
    while (window.Step(runtime))
        if (o.frames && ++frames >= *o.frames) break;
    if (o.screenshot && !window.Screenshot(runtime, *o.screenshot)) return 1;
    return 0;
}

int RunHeadlessModes(const arcade::AppOptions& o, bool tour) {
    arcade::DesktopHost* desktop = nullptr;  // headless, its screens show in the screenshots
    engine::Runtime runtime(MakeRuntimeOptions(o, false, &desktop));
    runtime.audio().SetBackend(std::make_unique<engine::SilentBackend>(true));
    engine::log::Info("stored settings: {}", engine::DefaultPrefsFile(o.dataDir).string());
    if (tour) {
        const engine::art::Prewarm prewarm = PrewarmPictures();
        return arcade::RunDemoTour(runtime, o.dt, o.tourDir, std::cout) ? 0 : 1;
    }
    if (!LoadStartScene(runtime, o)) return 2;
    if (o.drive) {
        arcade::Driver driver(runtime, o.dt, std::cout);
        if (*o.drive == "-") {
            driver.Run(std::cin);
            return 0;
        }
        std::ifstream script(*o.drive);
        if (!script) {
            std::cerr << "error: cannot read the driver script \"" << *o.drive << "\"\n";
            return 2;
        }
        driver.Run(script);
        return 0;
    }
    return RunHeadless(runtime, o);
}

}  // namespace

int main(int argc, char** argv) {
    engine::log::Init();
    auto parsed = arcade::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const arcade::AppOptions& o = *parsed.options;
    if (o.assetDir) engine::Resources::SetAssetDir(*o.assetDir);
    if (o.font) engine::SetFontPath(*o.font);
    engine::RegisterSynthClips();

    const bool headless = o.headless || o.drive || o.tour;
    if (!headless) {
        if (auto window = engine::Window::Open()) return RunWindow(*window, o);
        const bool tour = !o.frames && !o.scene;
        std::cout << (tour ? "no display: running the headless demo tour instead\n"
                           : "no display: running headless\n");
        return RunHeadlessModes(o, tour);
    }
    return RunHeadlessModes(o, o.tour);
}
