/*
 * Turns clips into SDL_mixer chunks on first request and hands out the same chunk afterwards. Get
 * finds or makes the clip's entry, then the variant for the pitch step, and calls Convert only
 * when that variant is absent. Get, Forget and Trim together keep pitchedBytes_ equal to the
 * buffer sizes of the pitched variants held, which is the figure Trim measures against the budget.
 */
#include "engine/sdl/SdlAudioChunks.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <limits>
#include <span>

namespace engine {
namespace {

// Some channel is playing `chunk` now (paused counts): freeing it would cut the sound off.
bool Sounding(const Mix_Chunk* chunk) {
    // An argument of -1 changes nothing and returns how many channels are allocated.
    const int channels = Mix_AllocateChannels(-1);
    for (int c = 0; c < channels; ++c)
        if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return true;
    return false;
}

}  // namespace

void SdlAudioChunks::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlDeviceFormat QueryDeviceFormat() {
    SdlDeviceFormat f;
    if (Mix_QuerySpec(&f.frequency, &f.format, &f.channels) == 0) return {};
    return f;
}

SdlAudioChunks::SdlAudioChunks(SdlDeviceFormat device, size_t pitchedBudget)
    : device_(device), pitchedBudget_(pitchedBudget) {}

SdlAudioChunks::~SdlAudioChunks() = default;

// Compares the sample buffer's address and count, not its contents, so the stored pointer is never
// read through and may outlive the buffer it names.
bool SdlAudioChunks::Entry::Matches(const AudioClip& clip) const {
    return name == clip.name() && frequency == clip.frequency() && channels == clip.channels() &&
           samples == clip.samples().data() && sampleCount == clip.samples().size();
}

SdlAudioChunks::Entry SdlAudioChunks::Identify(const AudioClip& clip) const {
    Entry e;
    e.name = clip.name();
    e.frequency = clip.frequency();
    e.channels = clip.channels();
    e.samples = clip.samples().data();
    e.sampleCount = clip.samples().size();
    return e;
}

Mix_Chunk* SdlAudioChunks::Get(const AudioClip& clip, int pitchStep) {
    auto it = entries_.find(&clip);
    if (it != entries_.end() && !it->second.Matches(clip)) {
        // Forgotten before the new one is made: the old chunks must stop before their samples go.
        Forget(it->second);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) it = entries_.emplace(&clip, Identify(clip)).first;
    auto& variants = it->second.variants;
    auto found = variants.find(pitchStep);
    if (found == variants.end()) {
        // A variant without a chunk is stored too, so a clip that failed is neither converted nor
        // logged again at this step.
        found = variants.emplace(pitchStep, Convert(clip, pitchStep)).first;
        if (pitchStep != kUnitPitchStep) {
            pitchedBytes_ += found->second.pcm.size();
            // The new variant still has lastUse 0 and would be the first to go, so Trim is told to
            // spare it.
            Trim(found->second.chunk.get());
        }
    }
    found->second.lastUse = ++uses_;
    return found->second.chunk.get();
}

void SdlAudioChunks::Forget(Entry& entry) {
    for (auto& [step, variant] : entry.variants)
        if (step != kUnitPitchStep) pitchedBytes_ -= variant.pcm.size();
    entry.variants.clear();
}

// Rescans all variants for each one it drops. With a budget of 10 and buffers of 6 (use 3), 5 (use
// 7) and a new 4, the total of 15 falls to 9 once use 3 goes, and the loop ends.
void SdlAudioChunks::Trim(const Mix_Chunk* keep) {
    while (pitchedBytes_ > pitchedBudget_) {
        std::map<int, Variant>* owner = nullptr;
        std::map<int, Variant>::iterator oldest;
        for (auto& [clip, entry] : entries_)
            for (auto v = entry.variants.begin(); v != entry.variants.end(); ++v) {
                // A failed variant holds no bytes, so dropping it would gain nothing and bring its
                // conversion and warning back.
                if (v->first == kUnitPitchStep || v->second.pcm.empty()) continue;
                if (v->second.chunk.get() == keep || Sounding(v->second.chunk.get())) continue;
                if (!owner || v->second.lastUse < oldest->second.lastUse) {
                    owner = &entry.variants;
                    oldest = v;
                }
            }
        if (!owner) return;  // everything over the budget is sounding: it goes once it ends
        pitchedBytes_ -= oldest->second.pcm.size();
        owner->erase(oldest);
    }
}

SdlAudioChunks::Variant SdlAudioChunks::Convert(const AudioClip& clip, int pitchStep) {
    ++conversions_;
    Variant v;
    std::vector<int16_t> resampled;
    std::span<const int16_t> source = clip.samples();
    if (pitchStep != kUnitPitchStep) {
        resampled = ResampleForPitch(source, clip.channels(), PitchOfStep(pitchStep));
        source = resampled;
    }
    const size_t bytes = source.size() * sizeof(int16_t);
    if (bytes == 0) {
        log::Warn("audio clip '{}' has no samples; it plays silently", clip.name());
        return v;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.frequency(),
                          device_.format, static_cast<Uint8>(device_.channels),
                          device_.frequency) < 0) {
        log::Warn("audio clip '{}' ({} channels at {} Hz) cannot be converted for the device: {}",
                  clip.name(), clip.channels(), clip.frequency(), SDL_GetError());
        return v;
    }
    // SDL holds the buffer length in an int, so the size is checked before anything is allocated
    // or narrowed.
    if (bytes * static_cast<size_t>(cvt.len_mult) > std::numeric_limits<int>::max()) {
        log::Warn("audio clip '{}' is too long to play at pitch {} ({} samples)", clip.name(),
                  PitchOfStep(pitchStep), source.size());
        return v;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate stage: 2000
    // bytes with a len_mult of 2 take 4000. It is cut to the real result afterwards.
    v.pcm.resize(bytes * static_cast<size_t>(cvt.len_mult));
    std::memcpy(v.pcm.data(), source.data(), bytes);
    cvt.buf = v.pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        log::Warn("audio clip '{}' could not be converted: {}", clip.name(), SDL_GetError());
        v.pcm.clear();
        return v;
    }
    v.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    v.pcm.shrink_to_fit();
    // The chunk plays straight from pcm without a copy, so pcm must have its final size by now.
    // Returning the variant moves the vector, which keeps its buffer where it is.
    v.chunk.reset(Mix_QuickLoad_RAW(v.pcm.data(), static_cast<Uint32>(v.pcm.size())));
    if (!v.chunk) log::Warn("audio clip '{}' could not be loaded: {}", clip.name(), Mix_GetError());
    return v;
}

}  // namespace engine
