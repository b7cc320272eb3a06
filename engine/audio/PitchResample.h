// PitchResample: a clip's samples made to play at another pitch on a device that plays at one
// fixed rate — pitch p makes the sound 1/p as long and every frequency in it p times higher, as
// a tape played faster. Negative pitches play the clip backwards. Pitches are played in steps of
// a hundredth, so that the converted sound of a clip can be kept per step and reused.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A pitch as the hundredths it plays at: 1.237 → 124, -0.5 → -50. A pitch nearer 0 than
// kMinPitchStep hundredths plays at that step (in its direction; 0 and NaN forward), with a
// log line: a pitch of 0 would never end.
inline constexpr int kMinPitchStep = 5;
inline constexpr int kUnitPitchStep = 100;
int PitchStep(float pitch);
inline float PitchOfStep(int step) {
    return static_cast<float>(step) / kUnitPitchStep;
}

// `samples` (interleaved, `channels` a frame) resampled for `pitch` (see PitchStep for pitches
// near 0): |pitch| source frames a frame, read between frames by straight-line interpolation,
// from the last frame to the first for a negative pitch. The result has ⌈n / |pitch|⌉ frames of
// n (the last one held to the end); no frames give none. Not band-limited: above pitch 1 partials
// beyond the new Nyquist fold back, which our synthesized clips, with little energy up there, do
// not show.
std::vector<int16_t> ResampleForPitch(std::span<const int16_t> samples, int channels, float pitch);

}  // namespace engine
