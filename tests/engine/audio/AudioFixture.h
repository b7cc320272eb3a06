// A running engine with an Audio system attached, and a backend that records what reaches it.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

inline constexpr float kFrame = 1.0f / 60.0f;

// Keeps time like the silent backend, and remembers every call a source or the listener made.
class RecordingBackend : public engine::SilentBackend {
public:
    struct Played {
        int voice;
        std::string clip;
        float volume;
        bool loop;
    };
    std::vector<Played> played;
    std::vector<int> stopped;
    std::map<int, float> volumes;  // the last volume each voice was given
    std::vector<float> masterVolumes;
    std::vector<bool> pauses;

    int Play(const engine::AudioClip& clip, float volume, bool loop) override {
        int voice = SilentBackend::Play(clip, volume, loop);
        played.push_back({voice, clip.name(), volume, loop});
        volumes[voice] = volume;
        return voice;
    }
    void Stop(int voice) override {
        stopped.push_back(voice);
        SilentBackend::Stop(voice);
    }
    void SetVolume(int voice, float volume) override {
        volumes[voice] = volume;
        SilentBackend::SetVolume(voice, volume);
    }
    void SetMasterVolume(float volume) override {
        masterVolumes.push_back(volume);
        SilentBackend::SetMasterVolume(volume);
    }
    void SetPaused(bool paused) override {
        pauses.push_back(paused);
        SilentBackend::SetPaused(paused);
    }
};

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        auto owned = std::make_unique<RecordingBackend>();
        backend = owned.get();
        audio.SetBackend(std::move(owned));
        audio.Attach(engine);
    }
    ~AudioTest() override {
        // The listener is global: leave it as every other test expects to find it.
        engine::AudioListener::setVolume(1);
        engine::AudioListener::setPause(false);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    engine::AudioSource& MakeSource(engine::AudioClipRef clip = nullptr) {
        auto& source = engine.CreateObject("speaker").AddComponent<engine::AudioSource>();
        source.setClip(std::move(clip));
        return source;
    }

    engine::Engine engine;
    engine::Audio audio;
    RecordingBackend* backend = nullptr;  // owned by `audio`
};
