/*
 * Plays a recording back into a runtime by acting as one of its frame taps. The constructor puts
 * the recorded settings and clock source in place and shuts out live input and host answers; the
 * destructor lifts that again but leaves the settings as they are. Runtime::Frame calls
 * BeforeFrame ahead of the clock and the engine, so whatever is queued or set here is ready when
 * the frame's code runs.
 */
#include "engine/runtime/Replayer.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Replayer::Replayer(Runtime& runtime, Recording recording)
    : runtime_(runtime), recording_(std::move(recording)) {
    PrefsStore& prefs = runtime.prefs();
    prefs.DeleteAll();
    for (const auto& [key, value] : recording_.prefs) {
        try {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int32_t>)
                        prefs.SetInt(key, v);
                    else if constexpr (std::is_same_v<T, float>)
                        prefs.SetFloat(key, v);
                    else
                        prefs.SetString(key, v);
                },
                value);
        } catch (const PrefsError& e) {
            log::Error("replay: the recorded setting \"{}\" is refused: {}", key, e.what());
        }
    }
    // Serves clock reads made before the first frame; BeforeFrame then replaces it frame by frame.
    reading_ = recording_.clock;
    runtime.clock().source = [this] { return Reading(); };
    runtime.input().SetReplaying(true);
    runtime.hostQueue().SetMuted(true);
    runtime.AddFrameTap(*this);
}

Replayer::~Replayer() {
    runtime_.RemoveFrameTap(*this);
    runtime_.hostQueue().SetMuted(false);
    runtime_.input().SetReplaying(false);
    // The source set by the constructor holds `this`, so it must be replaced before the object is
    // gone.
    runtime_.clock().source = WallClock::FromSystem;
}

float Replayer::BeforeFrame(float dt) {
    if (finished()) {
        if (!toldOver_) log::Warn("replay: the recording is over; frames run on without it");
        toldOver_ = true;
        return dt;
    }
    reading_.reset();
    // The index moves on only when the frame matches, so events must be sorted by frame. With
    // entries for frames 0 and 3, frames 1 and 2 play with their time alone while the second entry
    // waits.
    if (nextEvents_ < recording_.events.size() && recording_.events[nextEvents_].frame == frame_) {
        const FrameEvents& e = recording_.events[nextEvents_++];
        for (const InputEvent& i : e.input) runtime_.input().QueueRecorded(i);
        for (const HostMessage& m : e.messages) runtime_.hostQueue().PostRecorded(m);
        for (const PrefChange& c : e.prefs) {
            try {
                if (!c.value)
                    runtime_.prefs().DeleteKey(c.key);
                else if (const auto* i = std::get_if<int32_t>(&*c.value))
                    runtime_.prefs().SetInt(c.key, *i);
                else if (const auto* f = std::get_if<float>(&*c.value))
                    runtime_.prefs().SetFloat(c.key, *f);
                else
                    runtime_.prefs().SetString(c.key, std::get<std::string>(*c.value));
            } catch (const PrefsError& error) {
                log::Error("replay: the recorded setting \"{}\" is refused: {}", c.key,
                           error.what());
            }
        }
        for (const HostCall& c : e.calls) Host::Call(c.method, c.args);
        for (const std::string& k : e.hostKeys)
            if (onHostKey) onHostKey(k);
        reading_ = e.clock;
    }
    // frame_ is already one ahead while the frame runs, which is why Reading names frame_ - 1.
    return recording_.dts[frame_++];
}

ClockReading Replayer::Reading() {
    if (reading_) return *(last_ = reading_);
    // The recording read no clock here: the replay has gone its own way. The last moment read
    // keeps it repeatable.
    if (!toldClock_)
        log::Warn("replay: the game read the clock in frame {}, where the recording did not",
                  frame_ > 0 ? frame_ - 1 : 0);
    toldClock_ = true;
    // With nothing handed out yet, the starting clock is tried, then the first reading of any
    // frame, then a default one.
    if (!last_) last_ = recording_.clock;
    if (!last_)
        for (const FrameEvents& e : recording_.events)
            if (e.clock && !last_) last_ = e.clock;
    if (!last_) last_ = ClockReading{};
    return *last_;
}

}  // namespace engine
