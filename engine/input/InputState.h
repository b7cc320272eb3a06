// InputState: the pointers, keys and typed text of one running app. The window, the driver and
// tests queue raw events at any time; BeginFrame applies them once a frame, so every "went down /
// went up this frame" flag holds for the whole frame, fixed steps included.
//
// A press and a release of the same pointer or key queued for one frame are split over two
// frames (down this frame, up the next) so that no tap is lost.
#pragma once

#include "engine/core/CurrentInstance.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerState.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// One raw event as it is queued: what the window, the driver or a test fed, and what a session
// recording keeps. Positions are screen pixels; `position` is the amount for a scroll.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        KeyDown,
        KeyUp,
        Text,
        Scroll
    };
    Kind kind = Kind::PointerMove;
    int finger = 0;
    KeyCode key = KeyCode::None;
    Vector2 position{0};
    std::string text;
};

class InputState;
extern template class CurrentInstance<InputState>;

class InputState : public CurrentInstance<InputState> {
public:
    // The most recently made live state; an idle one when none is alive, so that polling before
    // boot or in a test without input never crashes.
    static InputState& Current();

    // Calls BeginFrame in the engine's input phase of every frame.
    void Attach(Engine& engine);

    // Applies the queued events; the previous frame's "this frame" flags end here.
    void BeginFrame();

    // ---- feeding. Positions are screen pixels (origin bottom-left); fingers are ids >= 0, the
    // mouse being finger 0. Malformed events are logged and dropped.
    void QueuePointerDown(Vector2 screen, int finger = 0);
    // A move of a pointer that is not down is a hover: it moves the mouse position only.
    void QueuePointerMove(Vector2 screen, int finger = 0);
    void QueuePointerUp(Vector2 screen, int finger = 0);
    // Ends a press without a lift (focus lost): the touch reads Canceled and never clicks.
    void QueuePointerCancel(int finger = 0);
    void QueueKeyDown(KeyCode key);  // a down while the key is held (auto-repeat) is ignored
    void QueueKeyUp(KeyCode key);
    void QueueText(std::string utf8);  // malformed bytes become U+FFFD, with a log line
    void QueueScroll(Vector2 delta);   // wheel notches, +y away from the user

    // ---- sessions
    // Told of every event as it is accepted into the queue (after the checks above).
    std::function<void(const InputEvent&)> onQueued;
    // While a replay feeds the input, events from anywhere else (the window, a driver) are
    // dropped, with one log line: the recording alone says what happened.
    void SetReplaying(bool replaying) { replaying_ = replaying; }
    // Queues a recorded event, also while replaying, with the same checks as the calls above.
    void QueueRecorded(const InputEvent& e);

    // ---- this frame
    // Pointers that are down or ended this frame, in the order they went down.
    const std::vector<PointerState>& pointers() const { return pointers_; }
    const PointerState* FindPointer(int finger) const;

    // The primary pointer is the one that went down while no other primary was held: the mouse
    // on the desktop, the first finger on a phone. It acts as mouse button 0.
    int primaryId() const { return primaryId_; }
    bool primaryHeld() const;
    bool primaryWentDown() const { return primaryDown_; }

    // While the host shows a screen of its own (a dialog over the game, as the phone's host
    // would in its own window), the game's pointer polls through Input see nothing; the UI's
    // event system still reads every pointer, so the host's buttons work.
    void SetPointersCapturedByHost(bool captured) { capturedByHost_ = captured; }
    bool pointersCapturedByHost() const { return capturedByHost_; }
    bool primaryWentUp() const { return primaryUp_; }
    // Where the primary pointer is (or last was, or hovers), screen pixels.
    Vector2 primaryPosition() const { return mousePosition_; }
    // False until the primary pointer has reported a position (no hover before that).
    bool primaryPositionKnown() const { return mouseKnown_; }

    bool KeyHeld(KeyCode key) const { return Flags(key).held; }
    bool KeyWentDown(KeyCode key) const { return Flags(key).down; }
    bool KeyWentUp(KeyCode key) const { return Flags(key).up; }
    bool anyKeyWentDown() const { return anyKeyDown_; }
    bool anyKeyHeld() const;
    const std::string& text() const { return text_; }  // UTF-8 typed this frame
    Vector2 scrollDelta() const { return scroll_; }

private:
    bool capturedByHost_ = false;
    using Kind = InputEvent::Kind;
    using QueuedEvent = InputEvent;
    struct KeyFlags {
        bool held = false, down = false, up = false;
    };

    // False when the event must wait for the next frame (its source already changed this frame
    // in the opposite direction).
    bool Apply(const QueuedEvent& e);
    bool ApplyPointer(const QueuedEvent& e);
    bool ApplyKey(const QueuedEvent& e);
    PointerState* Pointer(int finger);
    void SetMouse(Vector2 screen);
    KeyFlags Flags(KeyCode key) const;
    bool ValidKey(KeyCode key, const char* what) const;
    bool ValidPointer(Vector2 screen, int finger, const char* what) const;
    // Checks, mends (text) and queues the event; `recorded` passes a replay's lock.
    void Accept(InputEvent e, bool recorded);

    std::deque<QueuedEvent> queue_;
    std::vector<PointerState> pointers_;
    std::array<KeyFlags, kKeyCodeCount> keys_{};
    std::string text_;
    Vector2 scroll_{0};
    Vector2 mousePosition_{0};
    int primaryId_ = 0;
    bool primaryDown_ = false;
    bool primaryUp_ = false;
    bool primaryActive_ = false;  // a primary press is down or ended this frame
    bool mouseKnown_ = false;
    bool anyKeyDown_ = false;
    uint64_t nextPress_ = 1;
    bool replaying_ = false;
    bool toldReplaying_ = false;
};

}  // namespace engine
