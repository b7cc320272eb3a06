// ShellApp: the app's runtime on a fresh in-memory store and a recording host, with the shell's
// scenes (plus any a test adds) and the placeholders, driven frame by frame as a player would.
#pragma once

#include "engine/runtime/Runtime.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ShellApp {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    // `moreScenes` registers a test's own scenes before the placeholders fill the gaps.
    explicit ShellApp(std::function<void(engine::Engine&)> moreScenes = {},
                      engine::HostKind host = engine::HostKind::Record,
                      engine::AutoHost::Switches switches = {});

    engine::Runtime& runtime() { return runtime_; }
    engine::Engine& engine() { return runtime_.engine(); }
    engine::InputState& input() { return runtime_.input(); }
    const std::string& scene() { return engine().activeSceneName(); }

    // Loads at once and runs one frame, so every object has started.
    void Load(std::string_view scene);
    void Frames(int n);
    void Seconds(float seconds);

    // Down this frame, up the next, at a screen pixel.
    void Tap(engine::Vector2 screen);
    // Taps the centre of the active button whose action is `action`; fails the test if none.
    void Press(std::string_view action);
    bool HasButton(std::string_view action);
    void Key(engine::KeyCode key);

    // A host answer, delivered before the next frame.
    void Post(std::string_view operation, std::string_view argument);
    // Host calls since the last TakeCalls, and their method names.
    std::vector<engine::HostCall> TakeCalls() { return runtime_.TakeHostCalls(); }
    std::vector<std::string> TakeMethods();

    // First object of that name, inactive ones included; nullptr when missing.
    engine::GameObject* Find(std::string_view name);
    // A path from a root of the active scene, inactive objects included; nullptr when missing.
    engine::GameObject* FindPath(std::string_view path);

private:
    engine::Runtime runtime_;
};
