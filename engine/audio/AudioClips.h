// AudioClips: the clips of the app by name, registered once (synthesized or loaded) and looked
// up by the scenes that play them. One registry for the process.
#pragma once

#include "engine/audio/AudioClip.h"

#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A clip to be made later: the name it is registered under, and what makes it.
struct ClipRecipe {
    std::string name;
    std::function<AudioClipRef()> make;
};

class AudioClips {
public:
    // Adds the clip under its name, replacing a clip of the same name. Null is logged and ignored.
    static void Register(AudioClipRef clip);
    // Adds a clip that another thread is still making (a long tune): Pending says whether it
    // is ready, and Get waits for it. A maker that gives null or throws is logged and registers
    // nothing.
    static void RegisterPending(std::string name, std::shared_future<AudioClipRef> clip);
    // Registers every recipe pending at once and makes them in order on one thread of their own,
    // so that synthesizing a game's sounds keeps no frame waiting. A scene that needs them asks
    // for them (Get) while it is built: a clip not made yet is waited for there, never in play.
    // Where no thread can start, they are made here.
    static void RegisterInBackground(std::vector<ClipRecipe> recipes);
    // The clip of that name (a pending one once it is made), or null; a missing name is logged
    // the first time it is asked for.
    static AudioClipRef Get(std::string_view name);
    static bool Has(std::string_view name);      // registered, ready or not
    static bool Pending(std::string_view name);  // registered pending and not made yet
    // Forgets every clip, and which missing names were logged.
    static void Clear();
};

}  // namespace engine
