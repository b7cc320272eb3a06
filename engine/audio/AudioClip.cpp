/*
 * Builds clips either from interleaved 16-bit samples, whose count sets the length, or from a
 * length alone with no samples. Both ways refuse a bad rate or channel count with null, but repair
 * lesser faults and warn.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, float length, int frequency, int channels,
                     std::vector<int16_t> samples)
    : name_(std::move(name)),
      length_(length),
      frequency_(frequency),
      channels_(channels),
      samples_(std::move(samples)) {}

// A clip needs at least one sample a second and one channel; says why when it has not.
static bool ValidShape(const std::string& name, int frequency, int channels) {
    if (frequency >= 1 && channels >= 1) return true;
    log::Error(
        "audio clip '{}' needs a sample rate and a channel count of 1 or more, not {} and {}; it "
        "is not made",
        name, frequency, channels);
    return false;
}

AudioClipRef AudioClip::FromSamples(std::string name, int frequency, int channels,
                                    std::vector<int16_t> samples) {
    if (!ValidShape(name, frequency, channels)) return nullptr;
    // The shape check comes first, since zero channels would divide by zero here. With 2 channels,
    // 44101 samples leave 1 extra.
    if (size_t extra = samples.size() % static_cast<size_t>(channels); extra != 0) {
        log::Warn(
            "audio clip '{}' has {} samples, not a whole number of {}-channel frames; the "
            "last {} are dropped",
            name, samples.size(), channels, extra);
        samples.resize(samples.size() - extra);
    }
    // Frames over rate: 44100 stereo samples are 22050 frames, which last 0.5 s at 44100 Hz. The
    // samples are trimmed by now, so the whole-number division loses nothing.
    const float length = static_cast<float>(samples.size() / static_cast<size_t>(channels)) /
                         static_cast<float>(frequency);
    return AudioClipRef(
        new AudioClip(std::move(name), length, frequency, channels, std::move(samples)));
}

AudioClipRef AudioClip::OfLength(std::string name, float lengthSeconds, int frequency,
                                 int channels) {
    if (!ValidShape(name, frequency, channels)) return nullptr;
    // The negated comparison also catches NaN, which fails every comparison; isfinite stops
    // infinity.
    if (!(lengthSeconds >= 0) || !std::isfinite(lengthSeconds)) {
        log::Warn("audio clip '{}' cannot last {} s; it lasts 0 s", name, lengthSeconds);
        lengthSeconds = 0;
    }
    return AudioClipRef(new AudioClip(std::move(name), lengthSeconds, frequency, channels, {}));
}

}  // namespace engine
