#include "engine/audio/AudioClips.h"

#include "engine/core/Log.h"

#include <chrono>
#include <exception>
#include <map>
#include <set>
#include <string>

namespace engine {
namespace {

struct Registry {
    std::map<std::string, AudioClipRef, std::less<>> clips;
    std::map<std::string, std::shared_future<AudioClipRef>, std::less<>> pending;
    std::set<std::string, std::less<>> warned;  // a missing clip is asked for every play
};

Registry& registry() {
    static Registry r;
    return r;
}

// Moves a pending clip into the clips once it is ready, waiting for it with `wait`; false while
// it is not ready.
bool Settle(Registry& r, std::string_view name, bool wait) {
    auto it = r.pending.find(name);
    if (it == r.pending.end()) return false;
    if (wait) it->second.wait();
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const std::string key = it->first;
    AudioClipRef clip;
    std::string error = "it came out empty";
    try {
        clip = it->second.get();
    } catch (const std::exception& e) {
        error = e.what();
    }
    r.pending.erase(it);
    if (!clip) {
        log::Warn("the audio clip '{}' could not be made ({}); nothing is registered", key, error);
        r.warned.insert(key);
        return true;
    }
    r.clips[key] = std::move(clip);
    return true;
}

}  // namespace

void AudioClips::Register(AudioClipRef clip) {
    if (!clip) {
        log::Warn("AudioClips::Register was given no clip; nothing is registered");
        return;
    }
    std::string name = clip->name();
    registry().pending.erase(name);
    registry().clips[std::move(name)] = std::move(clip);
}

void AudioClips::RegisterPending(std::string name, std::shared_future<AudioClipRef> clip) {
    registry().clips.erase(name);
    registry().pending[std::move(name)] = std::move(clip);
}

AudioClipRef AudioClips::Get(std::string_view name) {
    Registry& r = registry();
    if (auto it = r.clips.find(name); it != r.clips.end()) return it->second;
    Settle(r, name, true);
    if (auto it = r.clips.find(name); it != r.clips.end()) return it->second;
    if (r.warned.emplace(name).second) log::Warn("no audio clip is named '{}'", name);
    return nullptr;
}

bool AudioClips::Has(std::string_view name) {
    return registry().clips.contains(name) || registry().pending.contains(name);
}

bool AudioClips::Pending(std::string_view name) {
    Registry& r = registry();
    return r.pending.contains(name) && !Settle(r, name, false);
}

void AudioClips::Clear() {
    registry().clips.clear();
    registry().pending.clear();
    registry().warned.clear();
}

}  // namespace engine
