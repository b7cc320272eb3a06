/*
 * Answers each poll straight from the current InputState and stores nothing but the multi-touch
 * switch. Button and touch polls first pass a filter that hides pointers while the host has
 * captured them; keys, text, scroll and the mouse position are not filtered.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// The touches game code may see: every pointer, or the primary one alone; none while the host's
// own screen has them.
bool Counts(const InputState& s, const PointerState& p) {
    return !s.pointersCapturedByHost() && (Input::multiTouchEnabled || p.fingerId == s.primaryId());
}

bool Free(const InputState& s) {
    return !s.pointersCapturedByHost();
}

const InputState& State() {
    return InputState::Current();
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Free(State()) && State().primaryWentDown();
}

bool Input::GetMouseButton(int button) {
    return button == 0 && Free(State()) && State().primaryHeld();
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Free(State()) && State().primaryWentUp();
}

Vector3 Input::mousePosition() {
    return Vector3(State().primaryPosition(), 0);
}

Vector2 Input::mouseScrollDelta() {
    return State().scrollDelta();
}

int Input::touchCount() {
    const InputState& s = State();
    int n = 0;
    for (const PointerState& p : s.pointers())
        if (Counts(s, p)) ++n;
    return n;
}

Touch Input::GetTouch(int index) {
    // The index counts only the touches that pass Counts, not places in pointers(). With
    // multi-touch off and fingers 3 and 5 down, 5 being primary, GetTouch(0) gives finger 5.
    const InputState& s = State();
    int n = 0;
    for (const PointerState& p : s.pointers()) {
        if (!Counts(s, p)) continue;
        if (n++ == index) return p.ToTouch();
    }
    log::Error("GetTouch({}) is out of range: {} touches this frame", index, n);
    return {};
}

bool Input::GetKeyDown(KeyCode key) {
    return State().KeyWentDown(key);
}

bool Input::GetKey(KeyCode key) {
    return State().KeyHeld(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return State().KeyWentUp(key);
}

bool Input::anyKeyDown() {
    // A capture silences only the pointer half; keys still count.
    return State().anyKeyWentDown() || (Free(State()) && State().primaryWentDown());
}

bool Input::anyKey() {
    return State().anyKeyHeld() || (Free(State()) && State().primaryHeld());
}

// The reference is to the state's own buffer, which the next BeginFrame clears, so copy the text
// to keep it longer.
const std::string& Input::inputString() {
    return State().text();
}

}  // namespace engine
