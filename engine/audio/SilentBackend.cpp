/*
 * Keeps a list of the voices that have not ended, so being in the list is what IsPlaying reports,
 * paused voices included. Advance moves their clocks and removes the finished ones; calls with an
 * id that has left the list do nothing or return 0.
 */
#include "engine/audio/SilentBackend.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame deltas add up in floating point: 60 frames of 1/60 s may fall a hair short of 1 s.
constexpr double kEndSlack = 1e-6;

}  // namespace

SilentBackend::SilentBackend(bool noDevice) {
    if (noDevice) log::Warn("no audio device: the game runs silently");
}

int SilentBackend::Play(const AudioClip& clip, float volume, bool loop) {
    // Ids count up and are not reused, so an old id cannot reach a newer voice.
    int id = next_++;
    voices_.push_back({.id = id, .length = clip.length(), .volume = volume, .loop = loop});
    return id;
}

// The pointer leads into voices_ and holds only until a voice is added or erased.
SilentBackend::Voice* SilentBackend::Find(int voice) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

const SilentBackend::Voice* SilentBackend::Find(int voice) const {
    return const_cast<SilentBackend*>(this)->Find(voice);
}

void SilentBackend::Stop(int voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void SilentBackend::Pause(int voice) {
    if (Voice* v = Find(voice)) v->paused = true;
}

void SilentBackend::Resume(int voice) {
    if (Voice* v = Find(voice)) v->paused = false;
}

void SilentBackend::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

bool SilentBackend::IsPlaying(int voice) const {
    return Find(voice) != nullptr;
}

float SilentBackend::Position(int voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<float>(v->position) : 0;
}

float SilentBackend::Volume(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0;
}

void SilentBackend::Advance(float realSeconds) {
    if (allPaused_ || !(realSeconds > 0)) return;
    for (Voice& v : voices_) {
        if (v.paused) continue;
        v.position += realSeconds;
        // Keeps the overshoot: 2.5 s into a 2 s loop becomes 0.5. A length of 0 is left out
        // because fmod would give NaN.
        if (v.loop && v.length > 0) v.position = std::fmod(v.position, v.length);
    }
    std::erase_if(voices_,
                  [](const Voice& v) { return !v.loop && v.position >= v.length - kEndSlack; });
}

}  // namespace engine
