#include "engine/runtime/Runtime.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Visibility.h"
#include "engine/runtime/SpritePicker.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options)
    : engine_(options.engine),
      prefs_(options.prefsFile ? std::make_unique<PrefsStore>(*options.prefsFile)
                               : std::make_unique<PrefsStore>()) {
    Prefs::Install(prefs_.get());
    if (options.makeHost) {
        host_ = options.makeHost(queue_);
        if (!host_) log::Error("runtime: the host maker made no host; recording calls instead");
    }
    if (!host_) host_ = std::make_unique<RecordingHost>();
    Host::Install(host_.get());
    ScreenCaptures::Install(&captures_);
    WallClock::Install(&clock_);

    // A share asked for in the frame before and still waiting was never drawn.
    engine_.AddHook(FramePhase::HostMessages, [this] { captures_.FailUndrawn(); });
    engine_.AddHook(FramePhase::HostMessages, [this] { DeliverHostMessages(engine_, queue_); });
    input_.Attach(engine_);
    events_.Attach(engine_);
    events_.worldRaycaster = PickSprite;
    tweens_.Attach(engine_);
    audio_.Attach(engine_);
    engine_.AddHook(FramePhase::Render, [this] { UpdateVisibility(engine_); });
    // Changes of a frame are committed when it ends, so a killed process loses at most the
    // frame it was in.
    engine_.AddHook(FramePhase::FrameEnd, [this] { prefs_->Commit(); });
    // Shares asked for so far are the frame's: the drawing that follows it fulfils them.
    engine_.AddHook(FramePhase::FrameEnd, [this] { captures_.EndFrame(); });

    if (options.registerScenes) options.registerScenes(engine_);
}

bool Runtime::Close() {
    captures_.FailAll("the app is closing before the frame was drawn");
    ScreenCaptures::Install(nullptr);
    engine_.Shutdown();
    WallClock::Install(nullptr);
    prefs_->Commit();
    return !prefs_->HasUnsavedChanges();
}

Runtime::~Runtime() {
    Close();
    Host::Install(nullptr);
    Prefs::Install(nullptr);
}

void Runtime::Frame(float dt) {
    for (FrameTap* tap : taps_) dt = tap->BeforeFrame(dt);
    clock_.BeginFrame();
    inFrame_ = true;
    engine_.Frame(dt);
    inFrame_ = false;
    for (FrameTap* tap : taps_) tap->AfterFrame();
}

void Runtime::AddFrameTap(FrameTap& tap) {
    taps_.push_back(&tap);
}

void Runtime::RemoveFrameTap(FrameTap& tap) {
    std::erase(taps_, &tap);
}

const std::vector<HostCall>& Runtime::hostCalls() const {
    return host_->calls();
}
std::vector<HostCall> Runtime::TakeHostCalls() {
    return host_->TakeCalls();
}
bool Runtime::exitRequested() const {
    return host_->exitRequested();
}

}  // namespace engine
