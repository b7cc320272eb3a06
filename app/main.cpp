// pocket-arcade: the app. Headless runs and the driver protocol are described in docs/driver.md,
// recordings, replays and digests in docs/replay.md.
#include "app/AllScenes.h"
#include "app/AppOptions.h"
#include "app/DemoTour.h"
#include "app/Driver.h"
#include "app/Session.h"
#include "app/desktop/DesktopHost.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SynthClips.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/DefaultPrefsFile.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/Browser.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/MessageBox.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/Window.h"
#include "shell/AutoHost.h"

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <system_error>

namespace {

constexpr int kExitDataFolderInUse = 3;
constexpr int kExitNotSaved = 4;

// glibc gives each thread that allocates an arena of its own, up to eight a core, and keeps what
// each one grew to: the painters, the sound renderers and the sound device's thread leave about
// 40 MB in eight of them over a session. Two arenas shared by all hold the same pictures and
// sounds in less (ten minutes in the window: 129 → 120 MB) and paint the hub as fast. A value
// in the environment still wins.
void ShareMallocArenas() {
#ifdef __GLIBC__
    if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 2);
#endif
}

// Where a replay's shared pictures go instead of the player's pictures folder; gone at exit.
class ReplayPictures {
public:
    ReplayPictures()
        : folder_(std::filesystem::temp_directory_path() /
                  ("pocket-arcade-replay-" + std::to_string(getpid()))) {}
    ~ReplayPictures() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

int RunHeadless(engine::Runtime& runtime, const arcade::AppOptions& o, arcade::Session& session) {
    // Made before the frames so that texts are measured with the font they are drawn in, as in
    // the window, and so that a share gets the frame it was asked in, as in the window: a run
    // and its replay in the window then agree.
    engine::Offscreen offscreen;
    const long frames = o.frames.value_or(o.replay ? 100000000L : 600);
    std::vector<std::string> visited{runtime.engine().activeSceneName()};
    long ran = 0;
    for (; ran < frames && !runtime.exitRequested() && !session.over(); ++ran) {
        runtime.Frame(o.dt);
        offscreen.RenderForShares(runtime.engine());
        if (runtime.engine().activeSceneName() != visited.back())
            visited.push_back(runtime.engine().activeSceneName());
    }
    std::string road;
    for (auto& s : visited) road += (road.empty() ? "" : " -> ") + s;
    std::cout << (o.replay ? "replay: " : "headless run: ") << ran << " frames ("
              << static_cast<double>(ran) * o.dt << " s); scenes: " << road
              << "; coins: " << runtime.prefs().GetInt("Coin", 0) << "\n";
    if (o.screenshot) {
        offscreen.Render(runtime.engine());
        if (!offscreen.SavePng(*o.screenshot)) return 1;
        std::cout << "screenshot: " << o.screenshot->string() << "\n";
    }
    return 0;
}

// The runtime every mode shares; the window's runs get the desktop host unless --host says
// otherwise, headless ones a recording host under the driver and the answering one elsewhere.
// A replay keeps its settings in memory (the player's stored settings are never touched) and
// answers nothing: only a desktop host is made again, muted, since its screens are part of
// what the player saw and touched.
engine::RuntimeOptions MakeRuntimeOptions(const arcade::AppOptions& o, bool windowed,
                                          arcade::DesktopHost** desktop,
                                          const ReplayPictures* replayPictures) {
    engine::RuntimeOptions ro;
    ro.engine.seed = o.seed;
    const std::filesystem::path prefsFile = engine::DefaultPrefsFile(o.dataDir);
    if (!o.replay) ro.prefsFile = prefsFile;
    const arcade::HostSwitches switches{o.uiType, o.video, o.comment};
    // A picture the pictures folder cannot take goes next to the stored settings.
    const std::filesystem::path dataDir = prefsFile.parent_path();
    ro.registerScenes = arcade::RegisterAllScenes;
    if (o.host == "desktop" || (windowed && o.host.empty())) {
        // Only a window the person sees opens pages in their browser; a replay never does.
        const bool browse = windowed && !o.replay;
        ro.makeHost = [switches, dataDir, desktop, replayPictures,
                       browse](engine::HostMessageQueue& queue) {
            auto host = std::make_unique<arcade::DesktopHost>(queue, switches);
            host->shareSheet().SetFallbackFolder(dataDir);
            if (browse) host->setBrowser(engine::sdl::OpenInBrowser);
            if (replayPictures) host->shareSheet().SetPicturesFolder(replayPictures->folder());
            *desktop = host.get();
            return host;
        };
    } else if (!o.replay && o.host != "record" && !(o.host.empty() && o.drive)) {
        ro.makeHost = arcade::AutoHostMaker(switches, dataDir);
    }
    return ro;
}

// The host the run gets, as the recording names it.
std::string HostName(const arcade::AppOptions& o, bool windowed) {
    if (!o.host.empty()) return o.host;
    if (windowed) return "desktop";
    return o.drive ? "record" : "auto";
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

// The sound device, opened on a worker while the runtime and the first frame are made: probing
// the drivers takes a tenth of a second, more where no sound server answers. Video is up by
// then, so the worker's start of SDL's audio touches nothing the main thread is starting.
std::future<std::unique_ptr<engine::SdlAudioBackend>> OpenSoundAside() {
    try {
        return std::async(std::launch::async, engine::OpenSdlAudio);
    } catch (const std::system_error& e) {
        engine::log::Warn("no thread to open the sound on ({}); it is opened now", e.what());
        std::promise<std::unique_ptr<engine::SdlAudioBackend>> now;
        now.set_value(engine::OpenSdlAudio());
        return now.get_future();
    }
}

// What a recorded key the app keeps for itself did, done again in a replay.
void ReplayHostKeys(arcade::Session& session, arcade::DesktopHost* desktop) {
    if (engine::Replayer* replayer = session.replayer())
        replayer->onHostKey = [desktop](const std::string& key) {
            if (key == "f1" && desktop)
                desktop->ToggleSettings();
            else
                engine::log::Warn("replay: the recorded key \"{}\" does nothing here", key);
        };
}

int RunWindow(engine::Window& window, arcade::AppOptions o,
              std::optional<engine::Recording> replay) {
    o.host = HostName(o, true);
    arcade::DesktopHost* desktop = nullptr;
    std::optional<ReplayPictures> pictures;
    if (o.replay) pictures.emplace();
    auto sound = OpenSoundAside();
    engine::Runtime runtime(MakeRuntimeOptions(o, true, &desktop, pictures ? &*pictures : nullptr));
    // The window always records the session in memory, for the panel's "save a recording".
    arcade::Session session(runtime, o, "window", std::move(replay), true, std::cout);
    if (!session.ok()) return 2;
    if (!LoadStartScene(runtime, o)) return 2;
    session.Begin();
    ReplayHostKeys(session, desktop);
    if (desktop && !o.replay) {
        window.OnKey(engine::KeyCode::F1, [desktop, &session] {
            session.recorder()->NoteHostKey("f1");
            desktop->ToggleSettings();
        });
        desktop->SetSessionSaver(
            [&session, folder = engine::DefaultPrefsFile(o.dataDir).parent_path()] {
                return session.SaveIn(folder);
            });
    }
    // The device takes over from the silent sound once it is open, at the latest before the
    // second step: no scene plays a sound in its first frame (music waits for its tune, effects
    // for a tap), and a voice of the silent sound would end with it.
    auto takeSound = [&](bool wait) {
        if (!sound.valid()) return;
        if (!wait && sound.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        if (auto device = sound.get()) runtime.audio().SetBackend(std::move(device));
    };
    long frames = 0;
    for (long steps = 0; !session.over(); ++steps) {
        takeSound(steps > 0);
        if (!window.Step(runtime)) break;  // an asleep window's Steps run no frame
        if (o.frames && !window.asleep() && ++frames >= *o.frames) break;
    }
    if (o.screenshot && !window.Screenshot(runtime, *o.screenshot)) return 1;
    return 0;
}

int RunHeadlessIn(engine::Runtime& runtime, const arcade::AppOptions& o, bool tour,
                  std::optional<engine::Recording> replay, arcade::DesktopHost* desktop) {
    runtime.audio().SetBackend(std::make_unique<engine::SilentBackend>(true));
    if (o.replay)
        engine::log::Info("replay of {}: the stored settings are the recording's, in memory",
                          o.replay->string());
    else
        engine::log::Info("stored settings: {}", engine::DefaultPrefsFile(o.dataDir).string());
    if (tour) return arcade::RunDemoTour(runtime, o.dt, o.tourDir, std::cout) ? 0 : 1;
    // Under the driver its answers own standard output: the digests go to standard error.
    arcade::Session session(runtime, o, o.drive ? "drive" : "headless", std::move(replay), false,
                            o.drive ? std::cerr : std::cout);
    if (!session.ok()) return 2;
    if (!LoadStartScene(runtime, o)) return 2;
    session.Begin();
    ReplayHostKeys(session, desktop);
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
    return RunHeadless(runtime, o, session);
}

int RunHeadlessModes(arcade::AppOptions o, bool tour, std::optional<engine::Recording> replay) {
    o.host = HostName(o, false);
    arcade::DesktopHost* desktop = nullptr;  // headless, its screens show in the screenshots
    std::optional<ReplayPictures> pictures;
    if (o.replay) pictures.emplace();
    engine::Runtime runtime(
        MakeRuntimeOptions(o, false, &desktop, pictures ? &*pictures : nullptr));
    const int code = RunHeadlessIn(runtime, o, tour, std::move(replay), desktop);
    // A run whose last changes never reached the disk did not do what it was asked.
    return runtime.Close() || code != 0 ? code : kExitNotSaved;
}

// One copy of the app a data folder: a second would save its own view of the settings over the
// first one's grants. Says so, in a box when a window was asked for, and gives false when
// another copy holds the folder.
bool DataFolderFree(const engine::DataFolderLock& lock, bool windowed) {
    using Outcome = engine::DataFolderLock::Outcome;
    const std::string folder = lock.file().parent_path().string();
    if (lock.outcome() == Outcome::Unlockable) {
        engine::log::Warn(
            "data folder: cannot lock {} ({}); a second copy of the app on {} would go unseen",
            lock.file().string(), lock.why(), folder);
    }
    if (lock.outcome() != Outcome::InUse) return true;
    const std::string holder =
        lock.holder() ? " (process " + std::to_string(lock.holder()) + ")" : std::string();
    const std::string text = "Another copy of Pocket Arcade" + holder +
                             " is running on the data folder " + folder +
                             ". Close it first, or start this one with --data-dir naming another "
                             "folder.";
    std::cerr << "error: " << text << "\n";
    if (windowed) engine::ShowErrorBox("Pocket Arcade", text);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    ShareMallocArenas();
    engine::log::Init();
    auto parsed = arcade::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    arcade::AppOptions o = *parsed.options;
    std::optional<engine::Recording> replay;
    if (o.replay && !arcade::LoadReplay(o, replay, std::cerr)) return 2;
    // The seed is settled here, so that a recording can name it.
    if (o.seed == 0) o.seed = arcade::ClockSeed();
    if (o.assetDir) engine::Resources::SetAssetDir(*o.assetDir);
    if (o.font) engine::SetFontPath(*o.font);
    engine::RegisterSynthClips();

    const bool headless = o.headless || o.drive || o.tour;
    // A replay keeps its settings in memory: it leaves the folder to a copy playing on it.
    std::optional<engine::DataFolderLock> lock;
    if (!o.replay) lock.emplace(engine::DefaultPrefsFile(o.dataDir).parent_path());
    if (lock && !DataFolderFree(*lock, !headless)) return kExitDataFolderInUse;
    if (!headless) {
        if (auto window = engine::Window::Open()) return RunWindow(*window, o, std::move(replay));
        const bool tour = !o.frames && !o.scene && !o.replay && !o.record && !o.digest;
        std::cout << (tour ? "no display: running the headless demo tour instead\n"
                           : "no display: running headless\n");
        return RunHeadlessModes(o, tour, std::move(replay));
    }
    return RunHeadlessModes(o, o.tour, std::move(replay));
}
