// Replayer: plays a Recording back into a fresh runtime. It puts the recorded stored settings
// and clock in place before the start scene loads; then each frame runs the recorded seconds
// with the recorded input queued, the host's recorded answers posted for delivery, the outside's
// settings and host calls made again, and the clock as the recording read it. While it plays,
// input from anywhere else is ignored and the host's own answers are dropped: the host must not
// answer twice. The app stops calling frames once finished().
#pragma once

#include "engine/runtime/FrameTap.h"
#include "engine/runtime/Recording.h"

#include <functional>
#include <string>

namespace engine {

class Runtime;

class Replayer : public FrameTap {
public:
    // `runtime` should keep its settings in memory only: they are replaced by the recorded ones.
    Replayer(Runtime& runtime, Recording recording);
    ~Replayer() override;
    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;

    const Recording& recording() const { return recording_; }
    bool finished() const { return frame_ >= recording_.frameCount(); }
    uint64_t framesPlayed() const { return frame_; }

    // Does what a key the app keeps for itself did ("f1"); unknown keys are logged by the app.
    std::function<void(const std::string& key)> onHostKey;

    float BeforeFrame(float dt) override;

private:
    ClockReading Reading();

    Runtime& runtime_;
    Recording recording_;
    uint64_t frame_ = 0;                   // the next frame to play
    size_t nextEvents_ = 0;                // index into recording_.events
    std::optional<ClockReading> reading_;  // what the running frame's reads give
    std::optional<ClockReading> last_;     // the last reading handed out
    bool toldClock_ = false;
    bool toldOver_ = false;
};

}  // namespace engine
