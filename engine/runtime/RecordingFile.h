// RecordingFile: a Recording as JSON lines — a header line, one line for each frame that brought
// something in or changed the frame time, and an end line with the frame count. Floats are
// written as the doubles they widen to, which read back to the same bits. docs/replay.md
// describes the lines.
#pragma once

#include "engine/runtime/Recording.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {

// The longest recording read: two days of frames at 60 a second.
inline constexpr uint64_t kMaxRecordedFrames = 10'000'000;

std::string RecordingHeaderLine(const Recording& recording);
// The line of `events` (of any frame); `dt` when the frame's time differs from the one before.
std::string RecordingFrameLine(const FrameEvents& events, std::optional<float> dt);
std::string RecordingEndLine(uint64_t frames);

// Writes the whole recording. False, with `error` saying why, when the file cannot be written.
bool WriteRecording(const Recording& recording, const std::filesystem::path& file,
                    std::string& error);

struct RecordingRead {
    std::optional<Recording> recording;
    std::string error;  // why there is none: "<name> line N: ..."
    bool ended = true;  // false: the end line is missing (the run stopped early)
};
RecordingRead ReadRecording(const std::filesystem::path& file);
RecordingRead ParseRecording(std::istream& in, const std::string& name);

}  // namespace engine
