/*
 * Input passes through two stages. The Queue calls go through Accept, which checks and mends an
 * event before it joins queue_; BeginFrame then ends the last frame's flags and offers each queued
 * event to Apply. An event that would undo a change made in the same frame is refused there and
 * stays queued, along with later events that must not overtake it. The reading methods see only
 * what BeginFrame has applied.
 */
#include "engine/input/InputState.h"

#include "engine/core/Log.h"
#include "engine/input/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
template class CurrentInstance<InputState>;

InputState& InputState::Current() {
    // The idle state is made only when no other is alive, so any state made later comes before it.
    if (InputState* state = Latest()) return *state;
    static InputState idle;  // registers itself and stays at the bottom of the list
    return idle;
}

void InputState::Attach(Engine& engine) {
    AttachTo(
        engine, FramePhase::Input, [this] { BeginFrame(); }, "input");
}

// ---- feeding ---------------------------------------------------------------------------------

bool InputState::ValidPointer(Vector2 screen, int finger, const char* what) const {
    if (finger < 0) {
        log::Warn("pointer {} ignored: finger {} is negative", what, finger);
        return false;
    }
    // A NaN is unequal even to itself, so a pointer holding one would read as Moved in every frame
    // it is held.
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) {
        log::Warn("pointer {} of finger {} ignored: the position is not a number", what, finger);
        return false;
    }
    return true;
}

bool InputState::ValidKey(KeyCode key, const char* what) const {
    // ApplyKey and BeginFrame index their arrays by key without a check of their own, so the upper
    // bound is enforced here.
    if (key == KeyCode::None || static_cast<size_t>(key) >= kKeyCodeCount) {
        log::Warn("key {} ignored: {} is not a key", what, static_cast<int>(key));
        return false;
    }
    return true;
}

void InputState::QueuePointerDown(Vector2 screen, int finger) {
    Accept({Kind::PointerDown, finger, KeyCode::None, screen, {}}, false);
}

void InputState::QueuePointerMove(Vector2 screen, int finger) {
    Accept({Kind::PointerMove, finger, KeyCode::None, screen, {}}, false);
}

void InputState::QueuePointerUp(Vector2 screen, int finger) {
    Accept({Kind::PointerUp, finger, KeyCode::None, screen, {}}, false);
}

void InputState::QueuePointerCancel(int finger) {
    Accept({Kind::PointerCancel, finger, KeyCode::None, {0, 0}, {}}, false);
}

void InputState::QueueKeyDown(KeyCode key) {
    Accept({Kind::KeyDown, 0, key, {0, 0}, {}}, false);
}

void InputState::QueueKeyUp(KeyCode key) {
    Accept({Kind::KeyUp, 0, key, {0, 0}, {}}, false);
}

void InputState::QueueText(std::string utf8) {
    Accept({Kind::Text, 0, KeyCode::None, {0, 0}, std::move(utf8)}, false);
}

void InputState::QueueScroll(Vector2 delta) {
    Accept({Kind::Scroll, 0, KeyCode::None, delta, {}}, false);
}

void InputState::QueueRecorded(const InputEvent& e) {
    Accept(e, true);
}

void InputState::Accept(InputEvent e, bool recorded) {
    // The told flag is not cleared when a replay ends, so the line is logged once in the life of
    // this state.
    if (replaying_ && !recorded) {
        if (!toldReplaying_)
            log::Info("input: a replay is running; input from elsewhere is ignored");
        toldReplaying_ = true;
        return;
    }
    switch (e.kind) {
        case Kind::PointerDown:
            if (!ValidPointer(e.position, e.finger, "down")) return;
            break;
        case Kind::PointerMove:
            if (!ValidPointer(e.position, e.finger, "move")) return;
            break;
        case Kind::PointerUp:
            if (!ValidPointer(e.position, e.finger, "up")) return;
            break;
        case Kind::PointerCancel:
            // A cancel carries no position of its own. Zeros stand in so that only the finger is
            // checked, and whatever a recorded cancel holds is overwritten.
            if (!ValidPointer({0, 0}, e.finger, "cancel")) return;
            e.position = {0, 0};
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            if (!ValidKey(e.key, e.kind == Kind::KeyDown ? "down" : "up")) return;
            break;
        case Kind::Text:
            if (e.text.empty()) return;
            if (!utf8::IsValid(e.text)) {
                log::Warn("typed text is not valid UTF-8; malformed bytes are replaced");
                e.text = utf8::Sanitize(e.text);
            }
            break;
        case Kind::Scroll:
            if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) {
                log::Warn("scroll ignored: the amount is not a number");
                return;
            }
            break;
    }
    // Only what the queue holds counts, so the fields a kind does not use are cleared.
    if (e.kind != Kind::KeyDown && e.kind != Kind::KeyUp) e.key = KeyCode::None;
    if (e.kind == Kind::Text || e.kind == Kind::KeyDown || e.kind == Kind::KeyUp) e.finger = 0;
    if (e.kind != Kind::Text) e.text.clear();
    if (e.kind == Kind::Text || e.kind == Kind::KeyDown || e.kind == Kind::KeyUp)
        e.position = {0, 0};
    // Must come before the move below, which empties the event. The listener gets the mended form,
    // and events it queues itself would land ahead of this one.
    if (onQueued) onQueued(e);
    queue_.push_back(std::move(e));
}

// ---- the frame -------------------------------------------------------------------------------

void InputState::BeginFrame() {
    // Ended pointers are dropped here rather than at the lift, so the frame of the lift can still
    // report them.
    std::erase_if(pointers_, [](const PointerState& p) { return p.ended; });
    for (PointerState& p : pointers_) {
        p.frameStartPosition = p.position;
        p.began = false;
    }
    // Must follow the erase, which is what makes a lifted primary unfindable. primaryId_ keeps its
    // value for hovering. A second finger that is still down is not promoted; the next new press
    // becomes primary.
    if (primaryActive_ && !FindPointer(primaryId_)) primaryActive_ = false;
    primaryDown_ = primaryUp_ = false;
    for (KeyFlags& k : keys_) k.down = k.up = false;
    anyKeyDown_ = false;
    text_.clear();
    scroll_ = {0, 0};

    // Once one event of a pointer or key waits, all its later events wait too, keeping order.
    // Text typed after a key that went down this frame, or after a key event that waits, is
    // the next frame's, and so is every key after text that waits: a text field reads a frame's
    // text and then its edit keys (Backspace, Return), so "Bob", three quick Backspaces, "Zed"
    // and Return must reach it in that order.
    std::deque<QueuedEvent> waiting;
    // Finger ids have no upper limit, hence a list, while keys fit a fixed array.
    std::vector<int> blockedFingers;
    std::array<bool, kKeyCodeCount> blockedKeys{};
    bool textWaits = false;
    bool keysWait = false;
    // The whole queue is walked, so one finger's waiting event does not hold up another finger.
    // Down, up, down of one finger queued together take three frames: the first down applies, then
    // the up, then the second down.
    while (!queue_.empty()) {
        QueuedEvent e = std::move(queue_.front());
        queue_.pop_front();
        const bool pointer = e.kind == Kind::PointerDown || e.kind == Kind::PointerMove ||
                             e.kind == Kind::PointerUp || e.kind == Kind::PointerCancel;
        const bool key = e.kind == Kind::KeyDown || e.kind == Kind::KeyUp;
        const size_t keyIndex = static_cast<size_t>(e.key);
        // With "Bob", three Backspace taps, "Zed" and Return queued at once, "Bob" and the first
        // Backspace press apply in frame 1. The other two presses apply in frames 3 and 5, and
        // "Zed" and Return in frame 6, together with the last Backspace release.
        bool blocked =
            (pointer && std::ranges::find(blockedFingers, e.finger) != blockedFingers.end()) ||
            (key && (blockedKeys[keyIndex] || keysWait)) || (e.kind == Kind::Text && textWaits);
        // A blocked event is not offered to Apply at all, since Apply might accept it out of
        // order.
        if (blocked || !Apply(e)) {
            if (pointer) blockedFingers.push_back(e.finger);
            if (key) blockedKeys[keyIndex] = textWaits = true;
            if (e.kind == Kind::Text) keysWait = true;
            waiting.push_back(std::move(e));
        } else if (e.kind == Kind::KeyDown) {
            // An ignored auto-repeat counts here as well, but an applied release does not hold
            // text back.
            textWaits = true;
        }
    }
    queue_ = std::move(waiting);
}

bool InputState::Apply(const QueuedEvent& e) {
    switch (e.kind) {
        case Kind::Text:
            text_ += e.text;
            return true;
        case Kind::Scroll:
            scroll_ += e.position;
            return true;
        case Kind::KeyDown:
        case Kind::KeyUp:
            return ApplyKey(e);
        default:
            return ApplyPointer(e);
    }
}

bool InputState::ApplyPointer(const QueuedEvent& e) {
    PointerState* p = Pointer(e.finger);
    // Taken before a press can claim the primary role, so a new primary sets the mouse position
    // itself below.
    const bool isPrimary = primaryActive_ && primaryId_ == e.finger;
    switch (e.kind) {
        case Kind::PointerDown:
            if (p && p->ended) return false;  // lifted this frame: the new press is next frame's
            if (p) {
                log::Warn("pointer {} went down while already down; taken as a move", e.finger);
                p->position = e.position;
                if (isPrimary) SetMouse(e.position);
                return true;
            }
            // Press numbers start at 1, so the default 0 in PointerState matches no real press.
            pointers_.push_back(
                {e.finger, e.position, e.position, true, true, false, false, nextPress_++});
            // Still true in the frame the primary lifts, so another finger pressed in that frame
            // does not become primary.
            if (!primaryActive_) {
                primaryActive_ = true;
                primaryId_ = e.finger;
                primaryDown_ = true;
                SetMouse(e.position);
            }
            return true;
        case Kind::PointerMove:
            if (p && p->ended) return false;  // after the lift: next frame it is a hover
            if (p) {
                p->position = e.position;
                if (isPrimary) SetMouse(e.position);
            } else if (!primaryActive_ && e.finger == primaryId_) {
                // A hover is followed only for the last primary finger, which is 0 before any
                // press.
                SetMouse(e.position);
            }
            return true;
        case Kind::PointerUp:
        case Kind::PointerCancel:
            if (!p || p->ended) {
                log::Warn("pointer {} went up without being down; ignored", e.finger);
                return true;
            }
            if (p->began) return false;  // a tap inside one frame: the lift is next frame's
            p->held = false;
            p->ended = true;
            p->canceled = e.kind == Kind::PointerCancel;
            // A cancel's position is just zeros, so the last known one is kept; otherwise the
            // mouse would jump to the corner.
            if (!p->canceled) p->position = e.position;
            if (isPrimary) {
                primaryUp_ = true;
                SetMouse(p->position);
            }
            return true;
        default:
            return true;
    }
}

bool InputState::ApplyKey(const QueuedEvent& e) {
    KeyFlags& k = keys_[static_cast<size_t>(e.key)];
    if (e.kind == Kind::KeyDown) {
        if (k.up) return false;
        // A repeat is consumed, not refused. Refused, it would wait for as long as the key is held
        // and block the release queued behind it, so the key would never come up.
        if (k.held) return true;
        k.held = k.down = true;
        anyKeyDown_ = true;
        return true;
    }
    // A press and release in one frame would otherwise leave the key reading both down and up.
    if (k.down) return false;
    if (!k.held) {
        log::Warn("key '{}' went up without being down; ignored", KeyName(e.key));
        return true;
    }
    k.held = false;
    k.up = true;
    return true;
}

void InputState::SetMouse(Vector2 screen) {
    mousePosition_ = screen;
    mouseKnown_ = true;
}

// ---- reading ---------------------------------------------------------------------------------

PointerState* InputState::Pointer(int finger) {
    // A finger has at most one entry, because a press for a finger still listed either waits or
    // becomes a move.
    for (PointerState& p : pointers_)
        if (p.fingerId == finger) return &p;
    return nullptr;
}

const PointerState* InputState::FindPointer(int finger) const {
    for (const PointerState& p : pointers_)
        if (p.fingerId == finger) return &p;
    return nullptr;
}

bool InputState::primaryHeld() const {
    if (!primaryActive_) return false;
    const PointerState* p = FindPointer(primaryId_);
    // In the frame of the lift the entry is still there but no longer held.
    return p && p->held;
}

bool InputState::anyKeyHeld() const {
    return std::ranges::any_of(keys_, [](const KeyFlags& k) { return k.held; });
}

InputState::KeyFlags InputState::Flags(KeyCode key) const {
    // Polls are not checked like queued keys, so a value outside the table reads as not pressed.
    auto index = static_cast<size_t>(key);
    return index < kKeyCodeCount ? keys_[index] : KeyFlags{};
}

}  // namespace engine
