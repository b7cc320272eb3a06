#include "engine/audio/AudioClips.h"

#include "engine/core/Log.h"

#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <thread>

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
    if (clip->name() != key)
        log::Warn("the audio clip made for '{}' is named '{}'; it is registered as '{}'", key,
                  clip->name(), key);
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

void AudioClips::RegisterInBackground(std::vector<ClipRecipe> recipes) {
    std::vector<std::packaged_task<AudioClipRef()>> tasks;
    for (ClipRecipe& recipe : recipes) {
        if (!recipe.make) {
            log::Warn("the audio clip '{}' has nothing to make it; nothing is registered",
                      recipe.name);
            continue;
        }
        std::packaged_task<AudioClipRef()> task(std::move(recipe.make));
        RegisterPending(std::move(recipe.name), task.get_future().share());
        tasks.push_back(std::move(task));
    }
    if (tasks.empty()) return;
    // Shared with the thread so that they are still here to make should it not start. The
    // thread is left to run: a process that ends first need not wait for it, and the futures
    // keep what it writes alive.
    auto shared =
        std::make_shared<std::vector<std::packaged_task<AudioClipRef()>>>(std::move(tasks));
    auto makeAll = [shared] {
        for (auto& task : *shared) task();
    };
    try {
        std::thread(makeAll).detach();
    } catch (const std::system_error& e) {
        log::Warn("no thread for making audio clips ({}); they are made now", e.what());
        makeAll();
    }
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
