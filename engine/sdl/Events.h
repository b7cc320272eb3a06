// EventPump: turns SDL's input events into the engine's input state. The left mouse button is
// the primary touch (finger 0); real touches are fingers 1 and up, the lowest free number for
// each new finger; keys arrive as KeyCodes (key repeats dropped); typed text as UTF-8; the
// wheel as scroll. Positions become canvas pixels with the origin bottom-left: SDL has already
// brought mouse and touch coordinates into the renderer's logical (canvas) space, y down.
//
// It forwards a release only for a press it forwarded, so a key or button held when the window
// opened, or a press ended by a lost focus, never reaches the game as a stray release.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;

namespace engine {

class InputState;

// The KeyCode of an SDL key symbol (SDL_Keycode), or none for keys the engine does not know.
// The keypad's Enter counts as Return and the phone's back key (AC Back) as Escape.
std::optional<KeyCode> KeyFromSdl(int32_t sdlKey);

class EventPump {
public:
    // The canvas (the renderer's logical size), pixels.
    void SetCanvas(int width, int height);

    // Feeds one event to `input`; false when it is not an input event (the window's own,
    // synthesized mouse events of touches, buttons other than the left one, unknown keys).
    bool Feed(const SDL_Event& event, InputState& input);
    // The window lost the focus: every press ends without a lift (Canceled, so no click).
    void CancelPresses(InputState& input);

private:
    Vector2 FromMouse(int x, int y) const;
    Vector2 FromTouch(float x, float y) const;
    bool FeedKey(const SDL_Event& event, InputState& input);
    bool FeedFinger(const SDL_Event& event, InputState& input);

    struct Finger {
        int64_t touch = 0, finger = 0;  // SDL's ids
        int id = 0;                     // ours
    };

    float width_ = 1080, height_ = 1920;
    bool mouseDown_ = false;
    std::vector<Finger> fingers_;
    std::array<bool, kKeyCodeCount> keysDown_{};
};

}  // namespace engine
