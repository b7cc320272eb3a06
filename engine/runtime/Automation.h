// Automation: a running app driven from outside, as a player would — frames of a fixed step,
// taps and keys through the real input path, and the objects and buttons a script names. The
// driver, the demo tour and the headless test harnesses all go through it, so every one of them
// sees the same objects and presses buttons the same way.
//
// What each look-up sees:
// - FindByName, FindByPath: every live object of the active scene and of the persistent one
//   (kept across loads), inactive ones included, in creation order. A path starts at a root
//   object ("Canvas/Shop/Buy1", a leading "/" ignored); a bare root name is that root.
// - Buttons, ButtonFor: enabled buttons on objects active in the hierarchy under enabled root
//   canvases of either scene, in drawing order (the last one is on top). ButtonFor takes the
//   top-most button of an action, as a finger finds it.
// - ButtonAt: the button on the object at a path (FindByPath), shown or not; Press refuses one
//   that is not shown.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Button;
class Engine;
class GameObject;
class Runtime;

// Something a script asked for cannot be done (no such button, a hidden one); the message says
// what, in words a script's author reads.
struct AutomationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Automation {
public:
    // Frames run `dt` seconds each (> 0).
    Automation(Runtime& runtime, float dt);

    Runtime& runtime() { return runtime_; }
    Engine& engine();
    float dt() const { return dt_; }
    // Runs after every frame this automation runs (the driver draws the frames a share waits
    // for); empty: nothing.
    void SetAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }

    void Frames(int n);
    // The frames of dt that cover `seconds`: a frame more only when a whole frame is missing;
    // none for a negative or NaN wait, the most an int holds for an endless one.
    int FramesFor(float seconds) const;
    void Seconds(float seconds);
    // Runs frames until `done` holds, at most `maxSeconds` of them; whether it then holds.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);

    // The primary pointer: down this frame, up the next, at a screen pixel (origin bottom-left).
    void Tap(Vector2 screen);
    // A key: down one frame, up the next.
    void Key(KeyCode key);
    // Types into the focused field, then Return ends the edit: three frames.
    void Type(std::string text);

    GameObject* FindByName(std::string_view name) const;
    GameObject* FindByPath(std::string_view path) const;

    std::vector<Button*> Buttons() const;
    Button* ButtonFor(std::string_view action) const;
    Button* ButtonAt(std::string_view path) const;
    // Taps the centre of the button; refused when it is not shown.
    void Press(Button& button);
    // Taps the top-most button of `action`; refused when there is none.
    void PressAction(std::string_view action);
    // Taps the button at `path`; refused when there is none or it is not shown.
    void PressPath(std::string_view path);

    // A key by the name scripts use: "escape" (also "back"), "space", "return" (also "enter"),
    // "backspace", "tab", the arrows "left" "right" "up" "down", "a"–"z", "0"–"9".
    static std::optional<KeyCode> KeyByName(std::string_view name);

private:
    Runtime& runtime_;
    float dt_;
    std::function<void()> afterFrame_;
};

}  // namespace engine
