// Session: what --record, --replay and --digest add to a run of the app. A live run keeps a
// recorder (the window always does, in memory, for the F1 panel's "save a recording"); a
// replay puts the recording's start in place and plays its frames; either may print digests.
// The recording keeps the app's flags that shape the run (the start scene, the host and its
// switches), and a replay takes them back from it. docs/replay.md says why it is built so.
#pragma once

#include "app/AppOptions.h"
#include "engine/runtime/Digest.h"
#include "engine/runtime/Recorder.h"
#include "engine/runtime/Replayer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace engine {
class Runtime;
}

namespace arcade {

// A seed for a run that asked for none (--seed 0): from the clock, never 0.
uint64_t ClockSeed();

// Reads the recording that --replay names and takes the seed, start scene, host and switches
// from it into `o`. On a bad file or bad flags it says why on `err` and gives false.
bool LoadReplay(AppOptions& o, std::optional<engine::Recording>& recording, std::ostream& err);

class Session {
public:
    // `keep`: record the session (in memory, and to --record's file when given) though no file
    // was asked for. `digestOut` takes the digest lines.
    Session(engine::Runtime& runtime, const AppOptions& o, std::string mode,
            std::optional<engine::Recording> replay, bool keep, std::ostream& digestOut);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False when the recording file cannot be made (said on the log).
    bool ok() const { return ok_; }
    // The start scene has loaded: what comes from outside from now on is recorded as such.
    void Begin();
    // True once a replay has played its last frame (never for a live run).
    bool over() const { return replayer_ && replayer_->finished(); }
    engine::Replayer* replayer() { return replayer_.get(); }
    engine::Recorder* recorder() { return recorder_.get(); }

    // Writes the session so far as "recording-<local date-time>.jsonl" in `folder` and gives
    // what the desktop host's toast says.
    std::string SaveIn(const std::filesystem::path& folder) const;

private:
    std::unique_ptr<engine::Replayer> replayer_;
    std::unique_ptr<engine::Recorder> recorder_;
    std::unique_ptr<engine::DigestPrinter> digest_;
    bool ok_ = true;
};

}  // namespace arcade
