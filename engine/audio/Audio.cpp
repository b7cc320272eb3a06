#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

std::vector<Audio*>& Live() {  // oldest first: the last one is Current()
    static std::vector<Audio*> live;
    return live;
}

uint32_t g_nextBackend = 1;  // backend serials are unique across every Audio of the process

}  // namespace

Audio::Audio() : Audio(std::make_unique<SilentBackend>()) {}

Audio::Audio(std::unique_ptr<AudioBackend> backend) : self_(std::make_shared<Audio*>(this)) {
    Live().push_back(this);
    if (!backend) {
        log::Error("Audio was given no backend; it plays silently");
        backend = std::make_unique<SilentBackend>();
    }
    SetBackend(std::move(backend));
}

Audio::~Audio() {
    *self_ = nullptr;
    // An engine destroyed first has already dropped the hook with its other hooks.
    if (engine_ && Engine::HasCurrent() && &Engine::Current() == engine_)
        engine_->RemoveHook(hook_);
    std::erase(Live(), this);
}

Audio& Audio::Current() {
    if (Live().empty()) throw std::logic_error("no audio system is running");
    return *Live().back();
}

bool Audio::HasCurrent() {
    return !Live().empty();
}

void Audio::Attach(Engine& engine) {
    if (engine_ == &engine) {
        log::Warn("the audio system is already attached to this engine");
        return;
    }
    if (engine_ && Engine::HasCurrent() && &Engine::Current() == engine_)
        engine_->RemoveHook(hook_);
    engine_ = &engine;
    hook_ = engine.AddHook(FramePhase::FrameEnd, [self = self_, e = &engine] {
        if (Audio* audio = *self) audio->backend_->Advance(e->time().unscaledDeltaTime);
    });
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

AudioBackend* Audio::BackendFor(uint32_t serial) {
    for (Audio* a : Live())
        if (a->backendSerial_ == serial) return a->backend_.get();
    return nullptr;
}

void Audio::ApplyListener() {
    for (Audio* a : Live()) {
        a->backend_->SetMasterVolume(AudioListener::volume());
        a->backend_->SetPaused(AudioListener::pause());
    }
}

}  // namespace engine
