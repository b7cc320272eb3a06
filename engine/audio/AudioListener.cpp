/*
 * Holds the app-wide volume and pause in two file-local values; each setter stores its new value
 * before it calls Audio::ApplyListener, so the value is already in place when that call runs.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

float g_volume = 1;
bool g_paused = false;

}  // namespace

float AudioListener::volume() {
    return g_volume;
}

void AudioListener::setVolume(float volume) {
    if (!(volume >= 0 && volume <= 1)) {
        log::Warn("the listener volume must be between 0 and 1, not {}; it is clamped", volume);
        volume = volume > 1 ? 1 : 0;  // NaN goes to 0 as well
    }
    g_volume = volume;
    Audio::ApplyListener();
}

bool AudioListener::pause() {
    return g_paused;
}

void AudioListener::setPause(bool paused) {
    g_paused = paused;
    Audio::ApplyListener();
}

}  // namespace engine
