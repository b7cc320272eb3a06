// Input: static polling of the current InputState in the games' vocabulary. Mouse button 0 is
// the primary pointer (the mouse, or the first finger); the mouse is also touch 0, so touch code
// works on the desktop. Every "Down" / "Up" holds for the whole frame in which it happened.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <string>

namespace engine {

class Input {
public:
    Input() = delete;

    // Only button 0 (the primary pointer) exists; other buttons are never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels of the primary pointer (origin bottom-left), z 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    // Touches down or ended this frame, in the order they went down.
    static int touchCount();
    // index in [0, touchCount()); out of range logs an error and gives a Canceled touch.
    static Touch GetTouch(int index);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // A key or the primary pointer went down this frame.
    static bool anyKeyDown();
    static bool anyKey();
    // UTF-8 text typed this frame.
    static const std::string& inputString();

    // When false only the primary pointer counts as a touch (and the UI follows it alone).
    // Global for the run.
    static inline bool multiTouchEnabled = true;
};

}  // namespace engine
