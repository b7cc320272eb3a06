/*
 * Sets up recording, replay and digest printing around one run of the app. For a replay,
 * LoadReplay comes first: it copies the recorded seed and flags into the options and hands out the
 * recording, which the Session constructor then takes over. A Session holds a replayer or a
 * recorder, never both, and Begin and SaveIn act only when there is a recorder.
 */
#include "app/Session.h"

#include "app/AllScenes.h"
#include "engine/core/LocalStamp.h"
#include "engine/core/Log.h"
#include "engine/runtime/RecordingFile.h"
#include "engine/runtime/Runtime.h"

#include <chrono>
#include <cstdio>

namespace arcade {
namespace {

// The flag of a recording as a whole number in [low, high]; false when it is not one.
bool IntFlag(const engine::Recording& r, const char* name, int low, int high, int& out,
             std::ostream& err) {
    const auto it = r.flags.find(name);
    if (it == r.flags.end()) return true;  // the app's default
    int value = 0, used = 0;
    // %n stores how many characters were read and does not count in sscanf's result, so a full
    // match gives 1. Comparing it with the text's length rejects trailing text: "2x" reads 2 with
    // `used` 1 against a size of 2.
    if (std::sscanf(it->second.c_str(), "%d%n", &value, &used) != 1 ||
        used != static_cast<int>(it->second.size()) || value < low || value > high) {
        err << "error: the recording's flag " << name << " \"" << it->second
            << "\" is not a number from " << low << " to " << high << "\n";
        return false;
    }
    out = value;
    return true;
}

}  // namespace

uint64_t ClockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const uint64_t seed = static_cast<uint64_t>(ticks);
    return seed != 0 ? seed : 1;
}

// `o.replay` must be set, as it is dereferenced unchecked. Values are copied as they are checked,
// so after false `o` may already hold the recording's seed, scene or host, while `recording` is
// untouched.
bool LoadReplay(AppOptions& o, std::optional<engine::Recording>& recording, std::ostream& err) {
    engine::RecordingRead read = engine::ReadRecording(*o.replay);
    if (!read.recording) {
        err << "error: " << read.error << "\n";
        return false;
    }
    if (!read.ended)
        engine::log::Warn(
            "replay: {} has no end line (the run stopped early); it plays to its "
            "last recorded frame",
            o.replay->string());
    const engine::Recording& r = *read.recording;
    o.seed = r.seed;
    if (const auto it = r.flags.find("scene"); it != r.flags.end()) o.scene = it->second;
    if (const auto it = r.flags.find("host"); it != r.flags.end()) {
        if (it->second != "desktop" && it->second != "auto" && it->second != "record") {
            err << "error: the recording's host \"" << it->second << "\" is none of desktop, "
                << "auto, record\n";
            return false;
        }
        o.host = it->second;
    }
    // The first bad flag ends the chain, so one error is written. A flag the recording lacks keeps
    // the value already in `o`.
    if (!IntFlag(r, "ui_type", 1, 2, o.uiType, err) || !IntFlag(r, "video", 0, 1, o.video, err) ||
        !IntFlag(r, "comment", 0, 1, o.comment, err))
        return false;
    // Moved last, because `r` refers into it until here.
    recording = std::move(read.recording);
    return true;
}

Session::Session(engine::Runtime& runtime, const AppOptions& o, std::string mode,
                 std::optional<engine::Recording> replay, bool keep, std::ostream& digestOut) {
    // A replay wins over both `keep` and --record: nothing is recorded while one plays.
    if (replay) {
        replayer_ = std::make_unique<engine::Replayer>(runtime, std::move(*replay));
    } else if (keep || o.record) {
        // Every flag that LoadReplay reads back has to be written here under the same name.
        recorder_ = std::make_unique<engine::Recorder>(
            runtime, o.seed,
            std::map<std::string, std::string>{{"scene", o.scene.value_or(kBootScene)},
                                               {"host", o.host},
                                               {"ui_type", std::to_string(o.uiType)},
                                               {"video", std::to_string(o.video)},
                                               {"comment", std::to_string(o.comment)},
                                               {"mode", std::move(mode)}});
        // Without --record the recorder has no file to stream to and `ok_` stays true.
        if (o.record) ok_ = recorder_->StreamTo(*o.record);
    }
    if (o.digest)
        digest_ = std::make_unique<engine::DigestPrinter>(runtime, static_cast<uint64_t>(*o.digest),
                                                          digestOut);
}

Session::~Session() = default;

void Session::Begin() {
    if (recorder_) recorder_->Begin();
}

std::string Session::SaveIn(const std::filesystem::path& folder) const {
    if (!recorder_) return "回放中，不保存录像";
    const std::string stem =
        "recording-" + engine::LocalStamp(std::chrono::system_clock::now(), "%Y-%m-%d_%H-%M-%S");
    std::filesystem::path file = folder / (stem + ".jsonl");
    // A second save within the same second finds its name taken and gets "-2", the next one "-3".
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder / (stem + "-" + std::to_string(n) + ".jsonl");
    std::string error;
    if (!recorder_->Save(file, error)) {
        engine::log::Error("recording: {}", error);
        return "录像保存失败";
    }
    engine::log::Info("recording: the session so far is saved in {}", file.string());
    return "录像已保存到 " + file.string();
}

}  // namespace arcade
