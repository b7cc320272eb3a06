// AudioClips: the clips of the app by name, registered once (synthesized or loaded) and looked
// up by the scenes that play them. One registry for the process.
#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>

namespace engine {

class AudioClips {
public:
    // Adds the clip under its name, replacing a clip of the same name. Null is logged and ignored.
    static void Register(AudioClipRef clip);
    // The clip of that name, or null; a missing name is logged the first time it is asked for.
    static AudioClipRef Get(std::string_view name);
    static bool Has(std::string_view name);
    // Forgets every clip, and which missing names were logged.
    static void Clear();
};

}  // namespace engine
