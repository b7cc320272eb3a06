#include "engine/sdl/SdlAudioChunks.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <limits>

namespace engine {

void SdlAudioChunks::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlAudioChunks::SdlAudioChunks(int frequency, uint16_t format, int channels)
    : frequency_(frequency), format_(format), channels_(channels) {}

SdlAudioChunks::~SdlAudioChunks() = default;

bool SdlAudioChunks::Entry::Matches(const AudioClip& clip) const {
    return name == clip.name() && frequency == clip.frequency() && channels == clip.channels() &&
           samples == clip.samples().data() && sampleCount == clip.samples().size();
}

Mix_Chunk* SdlAudioChunks::Get(const AudioClip& clip) {
    auto it = entries_.find(&clip);
    if (it != entries_.end() && it->second.Matches(clip)) return it->second.chunk.get();
    // Erased before the new one is made: the old chunk must stop playing before its samples go.
    if (it != entries_.end()) entries_.erase(it);
    return entries_.emplace(&clip, Convert(clip)).first->second.chunk.get();
}

SdlAudioChunks::Entry SdlAudioChunks::Convert(const AudioClip& clip) const {
    Entry e;
    e.name = clip.name();
    e.frequency = clip.frequency();
    e.channels = clip.channels();
    e.samples = clip.samples().data();
    e.sampleCount = clip.samples().size();
    const size_t bytes = e.sampleCount * sizeof(int16_t);
    if (bytes == 0) {
        log::Warn("audio clip '{}' has no samples; it plays silently", clip.name());
        return e;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.frequency(),
                          format_, static_cast<Uint8>(channels_), frequency_) < 0) {
        log::Warn("audio clip '{}' ({} channels at {} Hz) cannot be converted for the device: {}",
                  clip.name(), clip.channels(), clip.frequency(), SDL_GetError());
        return e;
    }
    if (bytes * static_cast<size_t>(cvt.len_mult) > std::numeric_limits<int>::max()) {
        log::Warn("audio clip '{}' is too long to play ({} samples)", clip.name(), e.sampleCount);
        return e;
    }
    e.pcm.resize(bytes * static_cast<size_t>(cvt.len_mult));
    std::memcpy(e.pcm.data(), clip.samples().data(), bytes);
    cvt.buf = e.pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        log::Warn("audio clip '{}' could not be converted: {}", clip.name(), SDL_GetError());
        e.pcm.clear();
        return e;
    }
    e.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    e.chunk.reset(Mix_QuickLoad_RAW(e.pcm.data(), static_cast<Uint32>(e.pcm.size())));
    if (!e.chunk) log::Warn("audio clip '{}' could not be loaded: {}", clip.name(), Mix_GetError());
    return e;
}

}  // namespace engine
