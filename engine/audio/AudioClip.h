// AudioClip: one sound, shared and never changed once made: its name, length, sample rate,
// channels and 16-bit PCM samples (interleaved; empty for a clip known only by its length).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // A clip of PCM samples; its length follows from their count. A rate or channel count
    // below 1 is logged and gives null; samples that do not fill the last frame are dropped.
    static AudioClipRef FromSamples(std::string name, int frequency, int channels,
                                    std::vector<int16_t> samples);
    // A clip known only by its length in seconds (negative counts as 0), without samples.
    static AudioClipRef OfLength(std::string name, float lengthSeconds, int frequency = 44100,
                                 int channels = 1);

    const std::string& name() const { return name_; }
    float length() const { return length_; }      // seconds
    int frequency() const { return frequency_; }  // samples per second per channel
    int channels() const { return channels_; }
    const std::vector<int16_t>& samples() const { return samples_; }  // interleaved
    // Samples per channel; 0 for a clip without samples.
    int sampleCount() const { return static_cast<int>(samples_.size()) / channels_; }

private:
    AudioClip(std::string name, float length, int frequency, int channels,
              std::vector<int16_t> samples);

    std::string name_;
    float length_;
    int frequency_;
    int channels_;
    std::vector<int16_t> samples_;
};

}  // namespace engine
