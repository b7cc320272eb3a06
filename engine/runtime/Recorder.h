// Recorder: records a running session as a Recording — the start (seed, the app's flags, the
// stored settings, the clock) and, frame by frame, everything that came in from outside the
// game — in memory, and as JSON lines to a file as it goes when asked, so that a run that
// crashes leaves its frames behind. Its replay (Replayer) gives the same run.
//
// Make it after the runtime and before the first scene loads; call Begin once the start scene
// has loaded: from then on settings written and host calls made between frames are the
// outside's (a driver's fixtures), while those of the scene load are the game's own.
#pragma once

#include "engine/runtime/FrameTap.h"
#include "engine/runtime/Recording.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Runtime;

class Recorder : public FrameTap {
public:
    Recorder(Runtime& runtime, uint64_t seed, std::map<std::string, std::string> flags);
    // Ends the file, if one is written, and lets go of the runtime.
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Writes the recording to `file` as it goes as well. False, with a log line, when the file
    // cannot be made.
    bool StreamTo(const std::filesystem::path& file);
    void Begin() { begun_ = true; }
    // A key the app keeps for itself went down ("f1" opens the desktop host's panel).
    void NoteHostKey(std::string name);

    // The frames that have finished, as a recording (the frame running now is left out: a save
    // from inside a frame ends before it).
    Recording Finished() const;
    // Finished() as a file. False, with `error` saying why, when it cannot be written.
    bool Save(const std::filesystem::path& file, std::string& error) const;

    float BeforeFrame(float dt) override;

private:
    void CloseFrame();  // the frame that ran last is over: it joins the recording
    void WriteLine(const std::string& line);

    Runtime& runtime_;
    Recording recording_;   // the finished frames
    FrameEvents running_;   // the frame running now (or last run), once one has started
    FrameEvents next_;      // what came in for the next frame
    bool started_ = false;  // a frame has started
    bool begun_ = false;    // the start scene has loaded
    float runningDt_ = 0;
    std::ofstream file_;
    std::filesystem::path fileName_;
};

}  // namespace engine
