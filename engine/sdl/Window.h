// Window: the desktop window the app is played in — resizable, portrait (540 × 960 points by
// default), sharp on high-DPI screens, with the 1080 × 1920 canvas letterboxed into it. The
// mouse is the touch, Escape the phone's back key, F11 toggles fullscreen, closing the window
// ends the run. The app drives it a frame at a time:
//
//     auto window = engine::Window::Open();           // null: no display, run headless
//     window->OnKey(engine::KeyCode::F1, [&] { ... });  // host keys, before the loop
//     while (window->Step(runtime)) {}
//
// One window at a time. SDL stays behind this header, so the app needs no SDL headers.
#pragma once

#include "engine/input/KeyCode.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Runtime;

// Which of SDL's renderers draws the window. Auto takes the software one wherever OpenGL would
// itself run on the CPU (asked before the driver loads: GlProbe.h), the accelerated one
// elsewhere; POCKET_ARCADE_RENDERER=software or =accelerated in the environment overrides Auto.
enum class WindowRenderer { Auto, Software, Accelerated };

struct WindowOptions {
    std::string title = "口袋街机 Pocket Arcade";
    int width = 540;  // points; a high-DPI screen gives the renderer more pixels than this
    int height = 960;
    bool hidden = false;  // never shown (tests)
    // Opens on SDL's dummy and offscreen video drivers too, which show nothing (tests). Without
    // it Open gives null there, as it does when no display opens, and the app runs headless.
    bool allowVirtualDisplay = false;
    WindowRenderer renderer = WindowRenderer::Auto;
};

class Window {
public:
    // The window, or null with a log line saying why (no display, a virtual one, a window
    // already open, SDL refusing the window or every renderer).
    static std::unique_ptr<Window> Open(WindowOptions options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // One frame: SDL's events go into runtime.input() (and to the key handlers), then
    // runtime.Frame runs with the real seconds since the previous Step, the frame is drawn and
    // shown, and the loop waits out the rest of the frame (FrameClock.h: the engine's
    // targetFrameRate and vSyncCount). Text input runs while an input field has the focus, so
    // input methods (Chinese, say) can compose into it. False once the window has been closed —
    // then no frame runs — or the runtime asks to leave the app: stop calling it then.
    // While the window is minimized or hidden (asleep) a Step runs no frame and draws nothing:
    // it pauses the sound and waits for an event (at most a tenth of a second), so the loop
    // idles. The first frame after it wakes has one frame's time at the default rate, not the
    // time asleep, and the sound plays on unless the game paused it itself.
    bool Step(Runtime& runtime);

    // Calls `handler` when `key` goes down (repeats are ignored). Such a key belongs to the host
    // and the game never sees it go down. F11 comes with a handler that toggles fullscreen;
    // an empty handler gives the key back to the game.
    void OnKey(KeyCode key, std::function<void()> handler);

    // Draws the runtime's current frame again and writes the canvas (without the bars) as a
    // PNG. False, with an error line, when it cannot.
    bool Screenshot(Runtime& runtime, const std::filesystem::path& file);

    void SetFullscreen(bool on);  // the desktop's resolution, not a mode change
    bool fullscreen() const;
    // The person closed the window (or the system asked the app to quit).
    bool closed() const;
    // Minimized or hidden: Steps run no frame.
    bool asleep() const;
    // SDL's id of the window, for events pushed from outside (tests, tools).
    uint32_t sdlWindowId() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
