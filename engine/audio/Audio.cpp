/*
 * Keeps one backend per Audio, numbers it, and passes the listener's settings on to it.
 * Constructors go through SetBackend, so every backend starts with a fresh serial and the current
 * volume and pause.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace engine {

template class CurrentInstance<Audio>;

namespace {

uint32_t g_nextBackend = 1;  // backend serials are unique across every Audio of the process

}  // namespace

Audio::Audio() : Audio(std::make_unique<SilentBackend>()) {}

Audio::Audio(std::unique_ptr<AudioBackend> backend) {
    if (!backend) {
        log::Error("Audio was given no backend; it plays silently");
        backend = std::make_unique<SilentBackend>();
    }
    SetBackend(std::move(backend));
}

Audio& Audio::Current() {
    if (Audio* audio = Latest()) return *audio;
    throw std::logic_error("no audio system is running");
}

void Audio::Attach(Engine& engine) {
    AttachTo(
        engine, FramePhase::FrameEnd,
        [this, &engine] { backend_->Advance(engine.time().unscaledDeltaTime); },
        "the audio system");
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) {
        log::Error("Audio::SetBackend was given no backend; the current one stays");
        return;
    }
    backend_ = std::move(backend);
    backendSerial_ = g_nextBackend++;
    backend_->SetMasterVolume(AudioListener::volume());
    backend_->SetPaused(AudioListener::pause());
}

// A voice started under serial 1 finds null here once serial 2 has replaced it.
AudioBackend* Audio::BackendFor(uint32_t serial) {
    for (Audio* a : All())
        if (a->backendSerial_ == serial) return a->backend_.get();
    return nullptr;
}

void Audio::ApplyListener() {
    for (Audio* a : All()) {
        a->backend_->SetMasterVolume(AudioListener::volume());
        a->backend_->SetPaused(AudioListener::pause());
    }
}

}  // namespace engine
