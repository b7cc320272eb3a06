// A hidden window on SDL's dummy video driver (unless SDL_VIDEODRIVER names another, so the
// tests can run on a real display too), a runtime to step through it, and helpers that push
// SDL events as the system would.
#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/sdl/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

// The window is declared after the runtime, so it is destroyed first and the runtime outlives it.
class WindowTest : public ::testing::Test {
protected:
    // The last argument, 0, keeps a value that is already set, and also guarantees that the
    // variable exists for tests that read it.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

    WindowTest() : window(engine::Window::Open({.hidden = true, .allowVirtualDisplay = true})) {}

    void SetUp() override { ASSERT_TRUE(window) << "the window did not open"; }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error. Queuing is all that happens here: the window sees the event at the next
    // Step. A failed ASSERT leaves only this helper, not the calling test.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    // Window coordinates are points of the 540 × 960 window: half the canvas's pixels.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        // SDL_Event is a union, so each branch fills just the member that matches the type;
        // zeroing it first leaves no field undefined.
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.type = type;
            e.motion.windowID = window->sdlWindowId();
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.type = type;
            e.button.windowID = window->sdlWindowId();
            e.button.which = which;
            e.button.button = button;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    // Unlike Mouse, x and y are fractions of the window from 0 to 1, as SDL reports touches: 0.5,
    // 0.5 is the centre.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.pressure = 1;
        e.tfinger.windowID = window->sdlWindowId();
        Push(e);
    }
    void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.key.type = type;
        e.key.windowID = window->sdlWindowId();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = key;
        // Looked up through the current keyboard layout, so key and scancode agree as they would
        // for a real press.
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        Push(e);
    }
    void TypeText(const std::string& utf8) {
        SDL_Event e{};
        e.text.type = SDL_TEXTINPUT;
        e.text.windowID = window->sdlWindowId();
        // Copying one byte less than the array holds keeps the zeroed last byte as terminator;
        // longer text is cut there.
        std::strncpy(e.text.text, utf8.c_str(), sizeof e.text.text - 1);
        Push(e);
    }
    void WindowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.window.type = SDL_WINDOWEVENT;
        e.window.windowID = window->sdlWindowId();
        e.window.event = what;
        Push(e);
    }
    bool Step() { return window->Step(runtime); }

    engine::InputState& input() { return runtime.input(); }

    engine::Runtime runtime{{}};
    std::unique_ptr<engine::Window> window;
};
