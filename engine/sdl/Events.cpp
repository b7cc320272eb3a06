/*
 * Translates SDL events into queued pointer, key, scroll and text input. Feed sorts events by type
 * and leaves fingers and keys to their own handlers. The pump remembers which presses it has
 * forwarded in mouseDown_, fingers_ and keysDown_, and checks them before it forwards a release.
 * SetCanvas must match the renderer's logical size, because the y flip and the scaling of touches
 * both use it.
 */
#include "engine/sdl/Events.h"

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Works only while the KeyCodes after `first` run without gaps in the same order as SDL's symbols.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

}  // namespace

std::optional<KeyCode> KeyFromSdl(int32_t sdlKey) {
    switch (sdlKey) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            break;
    }
    // Letters, digits and function keys are consecutive in SDL too, so SDLK_c is 2 past SDLK_a and
    // gives KeyCode::A + 2.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return Offset(KeyCode::A, sdlKey - SDLK_a);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return Offset(KeyCode::Alpha0, sdlKey - SDLK_0);
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return Offset(KeyCode::F1, sdlKey - SDLK_F1);
    return std::nullopt;
}

void EventPump::SetCanvas(int width, int height) {
    // An empty canvas would collapse touch positions onto an edge, so the last good size stays.
    if (width < 1 || height < 1) {
        log::Warn("the canvas {} x {} is empty; input keeps the {} x {} canvas", width, height,
                  width_, height_);
        return;
    }
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
}

Vector2 EventPump::FromMouse(int x, int y) const {
    // The mouse is already in canvas pixels and only needs its y flipped: on a 1920 high canvas, y
    // 100 becomes 1820.
    return {static_cast<float>(x), height_ - static_cast<float>(y)};
}

Vector2 EventPump::FromTouch(float x, float y) const {
    // SDL gives touches as fractions from 0 to 1: (0.25, 0.25) on a 1080 x 1920 canvas becomes
    // (270, 1440).
    return {x * width_, (1 - y) * height_};
}

bool EventPump::Feed(const SDL_Event& e, InputState& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches are read as fingers; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            const Vector2 at = FromMouse(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                input.QueuePointerDown(at, 0);
                mouseDown_ = true;
            } else if (mouseDown_) {
                // Reached only after a forwarded press; any other left release is dropped, yet
                // still reported as handled.
                input.QueuePointerUp(at, 0);
                mouseDown_ = false;
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            input.QueuePointerMove(FromMouse(e.motion.x, e.motion.y), 0);
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            // A flipped wheel reports both axes negated, so the sign turns them back.
            const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.QueueScroll({sign * e.wheel.preciseX, sign * e.wheel.preciseY});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return FeedFinger(e, input);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FeedKey(e, input);
        case SDL_TEXTINPUT:
            input.QueueText(e.text.text);
            return true;
        default:
            return false;
    }
}

bool EventPump::FeedKey(const SDL_Event& e, InputState& input) {
    // Repeats count as handled before the key is looked up, so this holds for unknown keys as
    // well.
    if (e.key.repeat) return true;
    const std::optional<KeyCode> key = KeyFromSdl(e.key.keysym.sym);
    if (!key) return false;
    bool& down = keysDown_[static_cast<size_t>(*key)];
    if (e.type == SDL_KEYDOWN) {
        // Two SDL keys can make one KeyCode (both Enters): the first press holds it.
        if (!down) input.QueueKeyDown(*key);
        down = true;
    } else if (down) {
        // The first release ends the key, even if its twin is still held: with both Enters down,
        // letting go of one sends the release and the other's is ignored.
        input.QueueKeyUp(*key);
        down = false;
    }
    return true;
}

bool EventPump::FeedFinger(const SDL_Event& e, InputState& input) {
    // A mouse that SDL reports as a touch is already read as the mouse.
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
    // A finger is known by its device and finger ids together, as two touch devices may use the
    // same finger id.
    auto it = std::ranges::find_if(fingers_, [&](const Finger& f) {
        return f.touch == e.tfinger.touchId && f.finger == e.tfinger.fingerId;
    });
    const Vector2 at = FromTouch(e.tfinger.x, e.tfinger.y);
    if (e.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) {
            // A second press of a finger already down becomes a move, so its id is never pressed
            // twice in a row.
            input.QueuePointerMove(at, it->id);
            return true;
        }
        // Ids start at 1 because 0 is the mouse. With 1 and 3 held, a new finger gets 2.
        int id = 1;
        while (std::ranges::any_of(fingers_, [id](const Finger& f) { return f.id == id; })) ++id;
        fingers_.push_back({e.tfinger.touchId, e.tfinger.fingerId, id});
        input.QueuePointerDown(at, id);
        return true;
    }
    if (it == fingers_.end()) return false;  // its press ended with a lost focus
    if (e.type == SDL_FINGERMOTION) {
        input.QueuePointerMove(at, it->id);
    } else {
        input.QueuePointerUp(at, it->id);
        // Erasing frees the id for the next finger, and must come last because `it` is used above.
        fingers_.erase(it);
    }
    return true;
}

// Forgetting the presses as they are canceled is what makes their later releases, and further
// moves of those fingers, get dropped by Feed.
void EventPump::CancelPresses(InputState& input) {
    if (mouseDown_) input.QueuePointerCancel(0);
    mouseDown_ = false;
    for (const Finger& f : fingers_) input.QueuePointerCancel(f.id);
    fingers_.clear();
}

}  // namespace engine
