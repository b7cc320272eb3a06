#include "engine/audio/AudioClips.h"

#include "engine/core/Log.h"

#include <map>
#include <set>
#include <string>

namespace engine {
namespace {

struct Registry {
    std::map<std::string, AudioClipRef, std::less<>> clips;
    std::set<std::string, std::less<>> warned;  // a missing clip is asked for every play
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void AudioClips::Register(AudioClipRef clip) {
    if (!clip) {
        log::Warn("AudioClips::Register was given no clip; nothing is registered");
        return;
    }
    std::string name = clip->name();
    registry().clips[std::move(name)] = std::move(clip);
}

AudioClipRef AudioClips::Get(std::string_view name) {
    Registry& r = registry();
    if (auto it = r.clips.find(name); it != r.clips.end()) return it->second;
    if (r.warned.emplace(name).second) log::Warn("no audio clip is named '{}'", name);
    return nullptr;
}

bool AudioClips::Has(std::string_view name) {
    return registry().clips.contains(name);
}

void AudioClips::Clear() {
    registry().clips.clear();
    registry().warned.clear();
}

}  // namespace engine
