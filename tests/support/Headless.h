// Headless: the whole app on a fresh in-memory store and a recording host, driven frame by frame
// as a player would (taps go through the real input path).
#pragma once

#include "engine/runtime/Runtime.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::testing {

class Headless {
public:
    struct Options {
        float dt = 1.0f / 60.0f;
        HostKind host = HostKind::Record;
        AutoHost::Switches switches;
        uint64_t seed = 1;
    };
    Headless();
    explicit Headless(Options options);

    Runtime& runtime() { return runtime_; }
    Engine& engine() { return runtime_.engine(); }
    PrefsStore& prefs() { return runtime_.prefs(); }
    const std::string& scene() { return engine().activeSceneName(); }

    void Load(std::string_view scene);  // at once
    void RunFrames(int n);
    void RunSeconds(float seconds);
    // Runs frames until `done` holds; false if it did not within `maxSeconds`.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 10);

    // The first object of that name, inactive ones included; throws when there is none.
    GameObject& Find(std::string_view name);
    // A path from a root, inactive objects included; nullptr when missing.
    GameObject* FindPath(std::string_view path);

    // Pointer input in screen pixels (origin bottom-left): down this frame, up the next.
    void Tap(Vector2 screen);
    // Taps the centre of the active button that calls `action`; throws when there is none.
    void Press(std::string_view action);
    void Key(KeyCode key);
    // Queues a host answer; it arrives before the next frame.
    void Post(std::string_view operation, std::string_view argument);
    // Host calls since the last TakeCalls.
    std::vector<HostCall> TakeCalls() { return runtime_.TakeHostCalls(); }
    bool Called(std::string_view method) const;

private:
    Options options_;
    Runtime runtime_;
};

}  // namespace engine::testing
