// Runtime: one running app — the engine with every module plugged into its frame: stored
// settings, the host and its message queue, input, UI events, tweens, audio, visibility and the
// screen shares waiting for their frame.
// The app, the tests and the benchmarks all run through it.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/host/HostMessageQueue.h"
#include "engine/host/RecordingHost.h"
#include "engine/input/InputState.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/FrameTap.h"
#include "engine/runtime/ScreenCaptures.h"
#include "engine/runtime/WallClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

struct RuntimeOptions {
    EngineConfig engine;
    std::optional<std::filesystem::path> prefsFile;  // none: settings in memory only
    // Makes the host (the answering one, the window's); a recording host when unset.
    std::function<std::unique_ptr<RecordingHost>(HostMessageQueue&)> makeHost;
    // Registers the app's scenes on the fresh engine.
    std::function<void(Engine&)> registerScenes;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();  // calls Close, which may have been called already
    Runtime(const Runtime&) = delete;

    // Ends the run: fails the shares still waiting, destroys every object and commits the
    // stored settings. False when changes could not be saved (the store has logged why). A
    // second call only retries the commit.
    bool Close();

    Engine& engine() { return engine_; }
    PrefsStore& prefs() { return *prefs_; }
    InputState& input() { return input_; }
    EventSystem& events() { return events_; }
    Tweens& tweens() { return tweens_; }
    Audio& audio() { return audio_; }
    HostMessageQueue& hostQueue() { return queue_; }
    HostActivity& host() { return *host_; }
    ScreenCaptures& captures() { return captures_; }
    WallClock& clock() { return clock_; }
    // The host's record of calls (every stand-in keeps one).
    const std::vector<HostCall>& hostCalls() const;
    std::vector<HostCall> TakeHostCalls();
    // Set when the host was asked to leave the app.
    bool exitRequested() const;

    // Runs one frame of `dt` seconds (a tap may replace them), between the taps.
    void Frame(float dt);
    // True while Frame runs: what happens outside it comes from outside the game.
    bool inFrame() const { return inFrame_; }
    // `tap` is not owned and must be removed before it goes.
    void AddFrameTap(FrameTap& tap);
    void RemoveFrameTap(FrameTap& tap);

private:
    Engine engine_;
    std::unique_ptr<PrefsStore> prefs_;
    HostMessageQueue queue_;
    std::unique_ptr<RecordingHost> host_;  // every stand-in records its calls
    InputState input_;
    EventSystem events_;
    Tweens tweens_;
    Audio audio_;
    ScreenCaptures captures_;
    WallClock clock_;
    std::vector<FrameTap*> taps_;
    bool inFrame_ = false;
};

}  // namespace engine
