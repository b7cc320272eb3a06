// SdlAudioChunks: the clips an SDL_mixer device plays, converted once to its sample format,
// channel count and rate (mono becomes stereo, other rates are resampled) and kept per clip and
// pitch step (PitchResample.h), so repeated plays and one-shots at a pitch cost no work. The
// clip at its own pitch is kept as long as the clip; other pitches share a budget of bytes, over
// which the least recently played one that is not sounding goes first. Clips are known by
// address; one that is gone and replaced by another at the same address is told apart by its
// name, shape and sample buffer, and converted afresh.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/PitchResample.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// The sample format of the open SDL_mixer device (Mix_QuerySpec); all 0 when none is open.
struct SdlDeviceFormat {
    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;
};
SdlDeviceFormat QueryDeviceFormat();

class SdlAudioChunks {
public:
    static constexpr size_t kPitchedBudget = size_t{32} << 20;  // bytes

    // For a device of that format (QueryDeviceFormat).
    explicit SdlAudioChunks(SdlDeviceFormat device, size_t pitchedBudget = kPitchedBudget);
    ~SdlAudioChunks();  // frees the chunks (SDL_mixer halts any channel still playing one)
    SdlAudioChunks(const SdlAudioChunks&) = delete;
    SdlAudioChunks& operator=(const SdlAudioChunks&) = delete;

    // The clip ready to play at `pitchStep` (PitchStep of the pitch); null, logged once per clip
    // and step, when it has no samples or cannot be converted.
    Mix_Chunk* Get(const AudioClip& clip, int pitchStep = kUnitPitchStep);

    // Conversions made so far, and the bytes kept for pitches other than the clips' own.
    uint64_t conversions() const { return conversions_; }
    size_t pitchedBytes() const { return pitchedBytes_; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Variant {
        std::vector<uint8_t> pcm;                        // the converted samples it plays from
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;  // null: the clip cannot play
        uint64_t lastUse = 0;
    };
    struct Entry {
        std::string name;
        int frequency = 0, channels = 0;
        const int16_t* samples = nullptr;
        size_t sampleCount = 0;
        std::map<int, Variant> variants;  // by pitch step
        bool Matches(const AudioClip& clip) const;
    };
    Entry Identify(const AudioClip& clip) const;
    Variant Convert(const AudioClip& clip, int pitchStep);
    void Forget(Entry& entry);
    // Frees pitched variants, least recently used first, while over the budget; a sounding one
    // and `keep` stay.
    void Trim(const Mix_Chunk* keep);

    SdlDeviceFormat device_;
    size_t pitchedBudget_;
    std::unordered_map<const AudioClip*, Entry> entries_;
    size_t pitchedBytes_ = 0;
    uint64_t uses_ = 0;
    uint64_t conversions_ = 0;
};

}  // namespace engine
