// Audio: the sound system of a running app. It owns the backend every source plays through and
// advances it once a frame in real time, so playback ignores the time scale. The runtime owns
// one; sources use the latest live one (Audio::Current), under the rule of CurrentInstance.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/CurrentInstance.h"

#include <cstdint>
#include <memory>

namespace engine {

class Audio;
extern template class CurrentInstance<Audio>;

class Audio : public CurrentInstance<Audio> {
public:
    Audio();  // with a SilentBackend
    explicit Audio(std::unique_ptr<AudioBackend> backend);

    // The most recently constructed Audio that is still alive. Throws std::logic_error when
    // there is none.
    static Audio& Current();

    // Advances the backend by each frame's real delta at FramePhase::FrameEnd.
    void Attach(Engine& engine);

    AudioBackend& backend() { return *backend_; }
    // Replaces the backend (null is logged and refused). Voices of the old one end with it:
    // sources that played through it read as stopped. The listener's volume and pause carry over.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Changes with every backend, so a source can tell its voices from a later backend's.
    uint32_t backendSerial() const { return backendSerial_; }
    // The backend with that serial among the live Audio systems, or null once it is gone.
    static AudioBackend* BackendFor(uint32_t serial);

    // Hands the listener's volume and pause to every live backend (AudioListener calls it).
    static void ApplyListener();

private:
    std::unique_ptr<AudioBackend> backend_;
    uint32_t backendSerial_ = 0;
};

}  // namespace engine
