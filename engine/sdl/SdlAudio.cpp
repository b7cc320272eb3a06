#include "engine/sdl/SdlAudio.h"

#include "engine/core/Log.h"
#include "engine/sdl/SdlAudioChunks.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

bool g_deviceOpen = false;  // SDL_mixer has one device per process

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A volume from the caller: finite and within 0..1, else logged and made so.
float CheckedVolume(float volume, const char* what) {
    if (!std::isfinite(volume)) {
        log::Warn("{} volume is not a number; silence is used", what);
        return 0;
    }
    if (volume < 0 || volume > 1) {
        log::Warn("{} volume {} is outside 0..1; clamped", what, volume);
        return std::clamp(volume, 0.0f, 1.0f);
    }
    return volume;
}

}  // namespace

struct SdlAudioBackend::Impl {
    // What a channel plays: the play that started it (0: none), and its clock.
    struct Channel {
        int play = 0;
        float length = 0;      // real seconds the voice plays for (once round, looping)
        float clipLength = 0;  // seconds of the clip at its own speed
        float speed = 1;       // clip seconds a real second
        bool backwards = false;
        bool loop = false;
        bool voicePaused = false;
        double started = 0;       // Now() at the start
        double pausedFor = 0;     // seconds spent paused since
        double pausedSince = -1;  // Now() when the current pause began; -1: not paused
    };

    // Closes the device once everything that plays on it is gone: the first member, so the
    // last destroyed.
    struct Device {
        Device() = default;
        Device(const Device&) = delete;
        ~Device() {
            Mix_HaltChannel(-1);
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            g_deviceOpen = false;
        }
    };

    explicit Impl(SdlDeviceFormat device) : chunks(device) {}

    static int Voice(int channel, int play) { return play * kChannels + channel; }
    // The channel of a voice that still plays there (paused counts), or nothing.
    std::optional<int> Live(int voice) const {
        if (voice < kChannels) return std::nullopt;
        const int channel = voice % kChannels;
        if (channels[channel].play != voice / kChannels || !Mix_Playing(channel))
            return std::nullopt;
        return channel;
    }
    int NextPlay() {
        if (nextPlay == std::numeric_limits<int>::max() / kChannels) nextPlay = 1;
        return nextPlay++;
    }
    // Pauses or resumes the channel so that it is held exactly when its voice or everything is.
    void ApplyPause(int channel, double now = Now()) {
        Channel& c = channels[channel];
        const bool hold = c.voicePaused || allPaused;
        if (hold && c.pausedSince < 0) {
            Mix_Pause(channel);
            c.pausedSince = now;
        } else if (!hold && c.pausedSince >= 0) {
            Mix_Resume(channel);
            c.pausedFor += now - c.pausedSince;
            c.pausedSince = -1;
        }
    }

    Device device;
    SdlAudioChunks chunks;
    std::array<Channel, kChannels> channels{};
    int nextPlay = 1;
    bool allPaused = false;
    bool warnedFull = false;  // said once while the channels stay full
};

std::unique_ptr<SdlAudioBackend> OpenSdlAudio() {
    if (g_deviceOpen) {
        log::Warn("no audio device: the game runs silently (the device is already open)");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warn("no audio device: the game runs silently ({})", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(SdlAudioBackend::kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        log::Warn("no audio device: the game runs silently ({})", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const SdlDeviceFormat device = QueryDeviceFormat();
    Mix_AllocateChannels(SdlAudioBackend::kChannels);
    g_deviceOpen = true;
    log::Info("sound: {} at {} Hz, {} channels", SDL_GetCurrentAudioDriver(), device.frequency,
              device.channels);
    return std::unique_ptr<SdlAudioBackend>(
        new SdlAudioBackend(std::make_unique<SdlAudioBackend::Impl>(device)));
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioBackend::~SdlAudioBackend() = default;

int SdlAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    return PlayAtPitch(clip, volume, loop, 1);
}

int SdlAudioBackend::PlayAtPitch(const AudioClip& clip, float volume, bool loop, float pitch) {
    Impl& d = *impl_;
    const int step = PitchStep(pitch);
    Mix_Chunk* chunk = d.chunks.Get(clip, step);
    if (!chunk) return -1;
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel)) ++channel;
    if (channel == kChannels) {
        if (!d.warnedFull)
            log::Warn("all {} sound channels are busy; '{}' is not played", kChannels, clip.name());
        d.warnedFull = true;
        return -1;
    }
    const float level = CheckedVolume(volume, "sound");
    // Started silent and held when everything is paused, so not a sample slips out.
    Mix_Volume(channel, d.allPaused ? 0 : MixVolume(level));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        log::Warn("sound '{}' did not start: {}", clip.name(), Mix_GetError());
        return -1;
    }
    Impl::Channel& c = d.channels[channel];
    const float speed = PitchOfStep(std::abs(step));
    c = {.play = d.NextPlay(),
         .length = clip.length() / speed,
         .clipLength = clip.length(),
         .speed = speed,
         .backwards = step < 0,
         .loop = loop,
         .started = Now()};
    d.ApplyPause(channel, c.started);
    Mix_Volume(channel, MixVolume(level));
    d.warnedFull = false;
    return Impl::Voice(channel, c.play);
}

void SdlAudioBackend::Stop(int voice) {
    if (auto channel = impl_->Live(voice)) {
        Mix_HaltChannel(*channel);
        impl_->channels[*channel].play = 0;
    }
}

void SdlAudioBackend::Pause(int voice) {
    if (auto channel = impl_->Live(voice)) {
        impl_->channels[*channel].voicePaused = true;
        impl_->ApplyPause(*channel);
    }
}

void SdlAudioBackend::Resume(int voice) {
    if (auto channel = impl_->Live(voice)) {
        impl_->channels[*channel].voicePaused = false;
        impl_->ApplyPause(*channel);
    }
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    if (auto channel = impl_->Live(voice)) {
        Mix_Volume(*channel, MixVolume(CheckedVolume(volume, "sound")));
    }
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    return impl_->Live(voice).has_value();
}

float SdlAudioBackend::Position(int voice) const {
    auto channel = impl_->Live(voice);
    if (!channel) return 0;
    const Impl::Channel& c = impl_->channels[*channel];
    const double now = Now();
    double played = now - c.started - c.pausedFor - (c.pausedSince >= 0 ? now - c.pausedSince : 0);
    played = std::max(played, 0.0);
    if (c.length <= 0) return 0;
    const double real =
        c.loop ? std::fmod(played, c.length) : std::min(played, static_cast<double>(c.length));
    const double intoClip = std::min(real * c.speed, static_cast<double>(c.clipLength));
    return static_cast<float>(c.backwards ? c.clipLength - intoClip : intoClip);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    Mix_MasterVolume(MixVolume(CheckedVolume(volume, "master")));
}

void SdlAudioBackend::SetPaused(bool paused) {
    impl_->allPaused = paused;
    for (int channel = 0; channel < kChannels; ++channel)
        if (impl_->channels[channel].play != 0 && Mix_Playing(channel)) impl_->ApplyPause(channel);
}

}  // namespace engine
