// Headless: the app on a fresh in-memory store and a recording host (by default), driven frame
// by frame as a player would through engine::Automation — the driver's own path: taps go through
// the real input path, host answers through the queue, objects and buttons are found by its
// rules.
#pragma once

#include "engine/runtime/Automation.h"
#include "engine/runtime/Runtime.h"
#include "shell/HostProtocol.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

// Which stand-in answers the host: the recording one (the test posts the answers) or the
// answering one (arcade::AutoHost).
enum class HostKind { Record, Auto };

class Headless {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    struct Options {
        HostKind host = HostKind::Record;
        arcade::HostSwitches switches;
        uint64_t seed = 1;
        // The scenes to register; every scene of the app when empty.
        std::function<void(Engine&)> registerScenes;
    };
    Headless();
    explicit Headless(Options options);

    Runtime& runtime() { return runtime_; }
    Automation& automation() { return automation_; }
    Engine& engine() { return runtime_.engine(); }
    InputState& input() { return runtime_.input(); }
    PrefsStore& prefs() { return runtime_.prefs(); }
    const std::string& scene() { return engine().activeSceneName(); }

    // Loads at once and runs one frame, so every object has started; throws for an unknown scene.
    void Load(std::string_view scene);
    void Frames(int n);
    void Seconds(float seconds);
    // Runs frames until `done` holds; false if it did not within `maxSeconds`.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 10);

    // Down this frame, up the next, at a screen pixel (origin bottom-left).
    void Tap(Vector2 screen);
    // Taps the centre of the top-most active button whose action is `action`; throws
    // AutomationError if none.
    void Press(std::string_view action);
    bool HasButton(std::string_view action);
    void Key(KeyCode key);

    // A host answer, delivered before the next frame.
    void Post(std::string_view operation, std::string_view argument);
    // Host calls since the last TakeCalls, and their method names.
    std::vector<HostCall> TakeCalls() { return runtime_.TakeHostCalls(); }
    std::vector<std::string> TakeMethods();

    // Automation::FindByName and FindByPath: the active and the persistent scene, inactive
    // objects included; nullptr when missing.
    GameObject* Find(std::string_view name) { return automation_.FindByName(name); }
    GameObject* FindPath(std::string_view path) { return automation_.FindByPath(path); }

private:
    Runtime runtime_;
    Automation automation_;
};

}  // namespace engine::testing
