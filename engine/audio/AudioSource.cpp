/*
 * Plays one main clip and a list of one-shots by keeping backend voice ids, each paired with the
 * serial of the backend that issued it. Calls on a started voice go through Live, which gives null
 * once the voice has ended, so old ids are harmless to keep. Play and PlayOneShot pass CanPlay
 * first, because Start uses Audio::Current without a check of its own. Volume and mute reach
 * running voices through ApplyVolume, while pitch and loop are read only when a voice starts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

// An id means something only within its own backend, so the serial is resolved first; ids of a new
// backend may repeat those of the last.
AudioBackend* AudioSource::Live(const Voice& voice) {
    if (voice.id < 0) return nullptr;
    AudioBackend* backend = Audio::BackendFor(voice.backend);
    return backend && backend->IsPlaying(voice.id) ? backend : nullptr;
}

void AudioSource::setClip(AudioClipRef clip) {
    // Setting the same clip again must not cut off the sound that is playing.
    if (clip == clip_) return;
    StopVoice(main_);
    paused_ = false;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    if (!(volume >= 0 && volume <= 1)) {
        log::Warn(
            "the volume of the audio source on '{}' must be between 0 and 1, not {}; it "
            "is clamped",
            name(), volume);
        volume = volume > 1 ? 1 : 0;  // NaN goes to 0 as well
    }
    volume_ = volume;
    ApplyVolume();
}

void AudioSource::setPitch(float pitch) {
    if (!(pitch >= -3 && pitch <= 3)) {
        log::Warn(
            "the pitch of the audio source on '{}' must be between -3 and 3, not {}; it is "
            "clamped",
            name(), pitch);
        pitch = pitch > 3 ? 3 : (pitch < -3 ? -3 : 1);  // NaN goes back to normal speed
    }
    pitch_ = pitch;
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (AudioBackend* b = Live(main_)) b->SetVolume(main_.id, Loudness());
    // Each one-shot keeps its own scale for this: volume 0.5 with scale 0.5 sets 0.25.
    for (const Voice& v : oneShots_)
        if (AudioBackend* b = Live(v)) b->SetVolume(v.id, Loudness() * v.scale);
}

bool AudioSource::CanPlay(const char* what) const {
    if (!isActiveAndEnabled()) {
        log::Warn("{} on the disabled audio source of '{}' is ignored", what, name());
        return false;
    }
    return Audio::HasCurrent();
}

AudioSource::Voice AudioSource::Start(const AudioClip& clip, float scale, bool loop) {
    Audio& audio = Audio::Current();
    Voice v{audio.backend().PlayAtPitch(clip, Loudness() * scale, loop, pitch_),
            audio.backendSerial(), scale};
    if (v.id < 0) log::Warn("the audio backend could not play '{}'", clip.name());
    return v;
}

void AudioSource::StopVoice(Voice& voice) {
    if (AudioBackend* b = Live(voice)) b->Stop(voice.id);
    voice = {};
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("Play")) return;
    // The old voice is stopped before main_ is overwritten, or it would play on with no id left to
    // stop it.
    StopVoice(main_);
    paused_ = false;
    main_ = Start(*clip_, 1, loop_);
}

void AudioSource::Stop() {
    StopVoice(main_);
    for (Voice& v : oneShots_) StopVoice(v);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    // paused_ is set only for a live main voice; one-shots are paused without a flag.
    if (AudioBackend* b = Live(main_)) {
        b->Pause(main_.id);
        paused_ = true;
    }
    for (const Voice& v : oneShots_)
        if (AudioBackend* b = Live(v)) b->Pause(v.id);
}

void AudioSource::UnPause() {
    if (AudioBackend* b = Live(main_)) b->Resume(main_.id);
    for (const Voice& v : oneShots_)
        if (AudioBackend* b = Live(v)) b->Resume(v.id);
    paused_ = false;
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip) {
        log::Warn("PlayOneShot on the audio source of '{}' was given no clip", name());
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    if (!(volumeScale >= 0)) {
        log::Warn("a one-shot volume scale must be 0 or more, not {}; it plays silently",
                  volumeScale);
        volumeScale = 0;
    }
    // Forget the ones that have ended, so a source that fires every frame does not pile up ids.
    std::erase_if(oneShots_, [](const Voice& v) { return !Live(v); });
    oneShots_.push_back(Start(*clip, volumeScale, false));
}

bool AudioSource::isPlaying() const {
    // A paused voice can still be live in the backend, as it is in SilentBackend, so paused_ has
    // to be checked as well.
    return !paused_ && Live(main_);
}

float AudioSource::time() const {
    AudioBackend* b = Live(main_);
    return b ? b->Position(main_.id) : 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
