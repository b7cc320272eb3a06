// A sine tone as clip samples, and its frequency measured back from rising zero crossings.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

// `seconds` of a `hz` sine at `rate`, the same in every channel.
inline std::vector<int16_t> Tone(double hz, double seconds, int rate = 44100, int channels = 1) {
    const size_t frames = static_cast<size_t>(seconds * rate);
    std::vector<int16_t> out(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            out[i * static_cast<size_t>(channels) + c] = static_cast<int16_t>(std::lround(
                12000 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate)));
    return out;
}

// Hertz of channel `channel`, from the time between its first and last rising zero crossing.
inline double MeasuredHz(std::span<const int16_t> samples, int channels, int channel,
                         int rate = 44100) {
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    double first = -1, last = -1;
    int rises = 0;
    for (size_t i = 1; i < frames; ++i) {
        const int a = samples[(i - 1) * channels + channel], b = samples[i * channels + channel];
        if (a < 0 && b >= 0) {
            const double at = static_cast<double>(i - 1) + static_cast<double>(-a) / (b - a);
            if (first < 0) first = at;
            last = at;
            ++rises;
        }
    }
    return rises < 2 ? 0 : (rises - 1) * rate / (last - first);
}
