// SdlAudioChunks: the clips an SDL_mixer device plays, converted once to its sample format,
// channel count and rate (mono becomes stereo, other rates are resampled) and kept per clip.
// Clips are known by address; one that is gone and replaced by another at the same address is
// told apart by its name, shape and sample buffer, and converted afresh.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

class SdlAudioChunks {
public:
    // The device's format as Mix_QuerySpec gives it.
    SdlAudioChunks(int frequency, uint16_t format, int channels);
    ~SdlAudioChunks();  // frees the chunks (SDL_mixer halts any channel still playing one)
    SdlAudioChunks(const SdlAudioChunks&) = delete;
    SdlAudioChunks& operator=(const SdlAudioChunks&) = delete;

    // The clip ready to play; null, logged once per clip, when it has no samples or cannot be
    // converted.
    Mix_Chunk* Get(const AudioClip& clip);

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Entry {
        std::string name;
        int frequency = 0, channels = 0;
        const int16_t* samples = nullptr;
        size_t sampleCount = 0;
        std::vector<uint8_t> pcm;  // the converted samples the chunk plays from
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;  // null: the clip cannot play
        bool Matches(const AudioClip& clip) const;
    };
    Entry Convert(const AudioClip& clip) const;

    int frequency_;
    uint16_t format_;
    int channels_;
    std::unordered_map<const AudioClip*, Entry> entries_;
};

}  // namespace engine
