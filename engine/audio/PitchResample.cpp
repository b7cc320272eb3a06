/*
 * Turns a pitch into whole hundredths, then steps through the source frames by that stride and
 * blends two neighbouring frames for each output sample in integer arithmetic. ResampleForPitch
 * takes its speed from PitchStep, so both share the same rounding and smallest step.
 */
#include "engine/audio/PitchResample.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

int PitchStep(float pitch) {
    const float hundredths = std::isfinite(pitch) ? std::round(pitch * kUnitPitchStep) : 0;
    if (std::abs(hundredths) >= kMinPitchStep)
        return static_cast<int>(std::clamp(hundredths, -1e6f, 1e6f));
    const int step = hundredths < 0 ? -kMinPitchStep : kMinPitchStep;
    log::Warn("a pitch of {} would barely move; it plays at {}", pitch, PitchOfStep(step));
    return step;
}

std::vector<int16_t> ResampleForPitch(std::span<const int16_t> samples, int channels, float pitch) {
    if (channels < 1) {
        log::Warn("cannot resample {} samples of {} channels", samples.size(), channels);
        return {};
    }
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    if (frames == 0) return {};
    const int step = PitchStep(pitch);
    const bool backwards = step < 0;
    // Positions are kept as frames + hundredths, so long clips do not drift with float error.
    const uint64_t stride = static_cast<uint64_t>(std::abs(step));
    const uint64_t span = static_cast<uint64_t>(frames) * kUnitPitchStep;
    // Division rounded up: 10 frames at pitch 1.5 give (1000 + 149) / 150 = 7 frames. The last
    // position, 900, is frame 9, so no read starts past the end.
    const size_t outFrames = static_cast<size_t>((span + stride - 1) / stride);
    std::vector<int16_t> out(outFrames * static_cast<size_t>(channels));
    const auto at = [&](size_t frame, int channel) {
        // Playing backwards only mirrors the index; the positions still count upwards.
        const size_t f = backwards ? frames - 1 - frame : frame;
        return static_cast<int32_t>(samples[f * static_cast<size_t>(channels) + channel]);
    };
    for (size_t i = 0; i < outFrames; ++i) {
        const uint64_t pos = i * stride;
        const size_t frame = static_cast<size_t>(pos / kUnitPitchStep);
        const int32_t frac = static_cast<int32_t>(pos % kUnitPitchStep);
        const size_t next = std::min(frame + 1, frames - 1);  // past the last: it is held
        for (int c = 0; c < channels; ++c) {
            const int32_t a = at(frame, c), b = at(next, c);
            // Rounded to nearest; the result lies between a and b, so it fits 16 bits.
            const int32_t mixed = a * kUnitPitchStep + (b - a) * frac;
            // Integer division cuts towards zero, so the half takes the sign of the value: -250
            // becomes -300 / 100 = -3, and -249 becomes -2.
            const int32_t half = mixed >= 0 ? kUnitPitchStep / 2 : -kUnitPitchStep / 2;
            out[i * static_cast<size_t>(channels) + c] =
                static_cast<int16_t>((mixed + half) / kUnitPitchStep);
        }
    }
    return out;
}

}  // namespace engine
