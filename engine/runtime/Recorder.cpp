/*
 * Listens through hooks on the runtime's parts and sorts what arrives into frames. Queued input,
 * outside settings and host calls gather in next_; BeforeFrame turns that into running_, which
 * delivered messages and clock readings then join; CloseFrame appends it to recording_ when the
 * following frame begins or the recorder ends. The hooks capture this, so the destructor clears
 * them, and the runtime must outlive the recorder.
 */
#include "engine/runtime/Recorder.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/runtime/RecordingFile.h"
#include "engine/runtime/Runtime.h"

#include <bit>

namespace engine {

Recorder::Recorder(Runtime& runtime, uint64_t seed, std::map<std::string, std::string> flags)
    : runtime_(runtime) {
    recording_.seed = seed;
    recording_.flags = std::move(flags);
    recording_.prefs = runtime.prefs().All();
    runtime.input().onQueued = [this](const InputEvent& e) { next_.input.push_back(e); };
    runtime.hostQueue().onDelivered = [this](const HostMessage& m) {
        running_.messages.push_back(m);
    };
    // Before the first frame a reading belongs to the start of the run, later to the frame that
    // started last. A newer reading replaces an older one.
    runtime.clock().onRead = [this](const ClockReading& c) {
        (started_ ? running_.clock : recording_.clock) = c;
    };
    // Settings written inside a frame are the game's own; a replay makes them again by running the
    // game, so they are left out.
    runtime.prefs().onChange = [this](std::string_view key, const PrefValue* value) {
        if (begun_ && !runtime_.inFrame())
            next_.prefs.push_back({std::string(key), value ? std::optional(*value) : std::nullopt});
    };
    Host::SetCallObserver([this](const HostCall& call) {
        if (begun_ && !runtime_.inFrame()) next_.calls.push_back(call);
    });
    runtime.AddFrameTap(*this);
}

Recorder::~Recorder() {
    runtime_.RemoveFrameTap(*this);
    Host::SetCallObserver({});
    runtime_.prefs().onChange = nullptr;
    runtime_.clock().onRead = nullptr;
    runtime_.hostQueue().onDelivered = nullptr;
    runtime_.input().onQueued = nullptr;
    if (!file_.is_open()) return;
    // Without a single frame the header is still owed; the output is then a header and an end line
    // of 0.
    if (!started_) WriteLine(RecordingHeaderLine(recording_));
    if (started_) CloseFrame();
    WriteLine(RecordingEndLine(recording_.frameCount()));
    if (file_.is_open())
        log::Info("recording: {} frames in {}", recording_.frameCount(), fileName_.string());
}

bool Recorder::StreamTo(const std::filesystem::path& file) {
    if (started_) {
        log::Error("recording: \"{}\" must be chosen before the first frame", file.string());
        return false;
    }
    file_.open(file, std::ios::binary | std::ios::trunc);
    if (!file_) {
        log::Error("recording: cannot write \"{}\"", file.string());
        return false;
    }
    fileName_ = file;
    return true;
}

void Recorder::NoteHostKey(std::string name) {
    next_.hostKeys.push_back(std::move(name));
}

float Recorder::BeforeFrame(float dt) {
    // The previous frame is closed only now, because clock readings made after it still belong to
    // it.
    if (started_)
        CloseFrame();
    else if (file_.is_open())
        WriteLine(RecordingHeaderLine(recording_));
    running_ = std::move(next_);
    next_ = {};
    // With the previous frame closed, the count of finished frames is the index of the one about
    // to run.
    running_.frame = recording_.frameCount();
    runningDt_ = dt;
    started_ = true;
    return dt;
}

void Recorder::CloseFrame() {
    // Compared by bits, so the smallest change of dt is kept. Three quiet frames of equal dt give
    // one line, for frame 0.
    const bool newDt = recording_.dts.empty() || std::bit_cast<uint32_t>(recording_.dts.back()) !=
                                                     std::bit_cast<uint32_t>(runningDt_);
    recording_.dts.push_back(runningDt_);
    if (file_.is_open() && (newDt || !running_.empty()))
        WriteLine(RecordingFrameLine(running_, newDt ? std::optional(runningDt_) : std::nullopt));
    if (!running_.empty()) recording_.events.push_back(std::move(running_));
    running_ = {};
}

void Recorder::WriteLine(const std::string& line) {
    // Each line is flushed: a run that crashes keeps every frame before it.
    file_ << line << '\n';
    file_.flush();
    if (!file_) {
        log::Error("recording: writing \"{}\" failed; the rest of the run is not recorded there",
                   fileName_.string());
        // Closing makes is_open() false, which stops later writes; the recording in memory goes
        // on.
        file_.close();
    }
}

Recording Recorder::Finished() const {
    Recording r = recording_;
    // Between frames the last frame is over, though readings of the clock may still join it.
    if (started_ && !runtime_.inFrame()) {
        r.dts.push_back(runningDt_);
        if (!running_.empty()) r.events.push_back(running_);
    }
    return r;
}

bool Recorder::Save(const std::filesystem::path& file, std::string& error) const {
    return WriteRecording(Finished(), file, error);
}

}  // namespace engine
