// AudioListener: the ears of the scene, on its camera. Its volume and pause are global: they
// scale and hold every sound of the app, and outlive scene loads.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    static float volume();  // 0 silent .. 1 full; starts at 1
    // Values outside 0..1 are clamped (and logged).
    static void setVolume(float volume);
    static bool pause();  // every voice held where it is
    static void setPause(bool paused);
};

}  // namespace engine
