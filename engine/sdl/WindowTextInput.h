// WindowTextInput: runs SDL's text input exactly while an input field has the focus, so typed
// text — and an input method composing Chinese — goes to the field, while in play the letter
// keys stay keys and no input method pops up. The input method's window opens at the field.
#pragma once

struct SDL_Renderer;

namespace engine {

class EventSystem;

class WindowTextInput {
public:
    WindowTextInput() = default;
    WindowTextInput(const WindowTextInput&) = delete;
    WindowTextInput& operator=(const WindowTextInput&) = delete;
    ~WindowTextInput();  // stops text input if it runs

    // Starts or stops text input as the event system's selected object is a focused field.
    // `canvasHeight` turns the field's canvas rect (origin bottom-left) into SDL's.
    void Follow(const EventSystem& events, SDL_Renderer* renderer, int canvasHeight);

private:
    bool active_ = false;
};

}  // namespace engine
