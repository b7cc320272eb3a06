#include "engine/sdl/Window.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/ScreenCaptures.h"
#include "engine/sdl/Drawer.h"
#include "engine/sdl/Events.h"
#include "engine/sdl/FrameClock.h"
#include "engine/sdl/GlProbe.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/WindowTextInput.h"
#include "engine/sdl/draw/FrameCapture.h"
#include "engine/sdl/draw/RendererKind.h"
#include "engine/sdl/draw/SdlHandles.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

bool g_windowOpen = false;  // the event pump reads every window's events: one window at a time

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

// Holds SDL's video, once it started, until the window that needs it is gone.
class Video {
public:
    Video() = default;
    Video(Video&& other) noexcept : owns_(std::exchange(other.owns_, false)) {}
    Video& operator=(Video&&) = delete;
    ~Video() {
        if (!owns_) return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        g_windowOpen = false;
    }

private:
    bool owns_ = true;
};

// The options' choice, unless it is Auto and the environment names one.
WindowRenderer ChosenRenderer(WindowRenderer asked) {
    if (asked != WindowRenderer::Auto) return asked;
    const char* env = std::getenv("POCKET_ARCADE_RENDERER");
    const std::string_view named = env ? env : "";
    if (named == "software") return WindowRenderer::Software;
    if (named == "accelerated") return WindowRenderer::Accelerated;
    if (!named.empty() && named != "auto")
        log::Warn("POCKET_ARCADE_RENDERER={} is none of software, accelerated, auto; auto it is",
                  named);
    return WindowRenderer::Auto;
}

// SDL's dummy and offscreen drivers have no OpenGL worth asking about.
bool VirtualVideoAsked() {
    const char* env = std::getenv("SDL_VIDEODRIVER");
    const std::string_view driver = env ? env : "";
    return driver == "dummy" || driver == "offscreen";
}

// How long the window waits for the OpenGL probe: a GPU's driver answers within tens of
// milliseconds and llvmpipe within a few tenths (loading LLVM), so a probe still busy after this
// is a CPU rasterizer on a loaded machine, or a display that hangs: either way, software.
constexpr std::chrono::milliseconds kProbeTimeout{2000};

draw::RendererPtr MakeRenderer(SDL_Window* window, bool software) {
    if (!software) {
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
            return draw::RendererPtr(r);
        log::Warn("no accelerated renderer ({}); drawing in software", SDL_GetError());
    }
    // The window's surface is then plain memory sent to the display, never a texture of an
    // OpenGL renderer SDL would make behind it (and load the driver for).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return draw::RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// How long a Step of a minimized or hidden window waits for an event: long enough that the loop
// costs next to nothing, short enough that closing or restoring answers at once (an event ends
// the wait early anyway).
constexpr int kAsleepWaitMs = 100;

int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    return SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
}

}  // namespace

struct Window::Impl {
    Impl(Video v, WindowPtr w, draw::RendererPtr r)
        : video(std::move(v)),
          window(std::move(w)),
          renderer(std::move(r)),
          drawer(renderer.get()) {
        keys[static_cast<size_t>(KeyCode::F11)] = [this] { SetFullscreen(!fullscreen()); };
        refreshRate = RefreshRate(window.get());
        software = draw::IsSoftwareRenderer(renderer.get());
    }

    // Draws a frame. The software renderer draws into the window's surface, which SDL makes
    // anew after a resize: the drawer is handed the current one each frame, so it writes the
    // pixels it knows itself as it does offscreen.
    void Draw(Engine& engine) {
        if (software) drawer.SetTarget(SDL_GetWindowSurface(window.get()));
        drawer.Draw(engine);
    }

    bool fullscreen() const {
        return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }
    void SetFullscreen(bool on) {
        if (SDL_SetWindowFullscreen(window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            log::Warn("cannot {} fullscreen: {}", on ? "enter" : "leave", SDL_GetError());
    }

    // The canvas the engine draws: the renderer letterboxes it and scales pointer events to it.
    void FollowCanvas(const EngineConfig& config) {
        int w = 0, h = 0;
        SDL_RenderGetLogicalSize(renderer.get(), &w, &h);
        if ((w != config.screenWidth || h != config.screenHeight) &&
            SDL_RenderSetLogicalSize(renderer.get(), config.screenWidth, config.screenHeight) != 0)
            log::Error("cannot letterbox the {} x {} canvas: {}", config.screenWidth,
                       config.screenHeight, SDL_GetError());
        events.SetCanvas(config.screenWidth, config.screenHeight);
    }

    void FollowVSync(int vSyncCount) {
        if (vSyncCount == appliedVSync) return;
        appliedVSync = vSyncCount;
        vsyncPaces =
            SDL_RenderSetVSync(renderer.get(), vSyncCount > 0 ? 1 : 0) == 0 && vSyncCount > 0;
    }

    void Pump(InputState& input) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e, input);
    }

    // Waits for an event — at most kAsleepWaitMs — and takes it with any that came with it.
    void Doze(InputState& input) {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, kAsleepWaitMs)) return;
        Handle(e, input);
        Pump(input);
    }

    void Handle(const SDL_Event& e, InputState& input) {
        switch (e.type) {
            case SDL_QUIT:
                closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.windowID != SDL_GetWindowID(window.get())) break;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.CancelPresses(input);
                if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                    refreshRate = RefreshRate(window.get());
                FollowVisibility(e.window.event, input);
                break;
            case SDL_KEYDOWN:
                if (HostKey(e)) break;
                events.Feed(e, input);
                break;
            default:
                events.Feed(e, input);
        }
    }

    // Minimized or hidden, the window is asleep: nobody sees a frame, so none runs. X11 sends
    // HIDDEN with MINIMIZED and SHOWN with RESTORED; other systems only one of each pair, and
    // a window restored into its maximized state says MAXIMIZED. Any sign that it is seen again
    // wakes it, so a system that words it differently cannot leave the game asleep.
    void FollowVisibility(Uint8 event, InputState& input) {
        switch (event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                asleep = true;
                events.CancelPresses(input);  // a press held into the minimize never ends
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
                asleep = false;
                break;
            default:
                break;
        }
    }

    // A key with a handler: the handler runs and the game does not see the press. Its release
    // still goes to the pump, which forwards it only if the game saw the press.
    bool HostKey(const SDL_Event& e) {
        const std::optional<KeyCode> key = KeyFromSdl(e.key.keysym.sym);
        if (!key) return false;
        // A copy: the handler may replace itself through OnKey.
        const std::function<void()> handler = keys[static_cast<size_t>(*key)];
        if (!handler) return false;
        if (e.key.repeat) return true;
        try {
            handler();
        } catch (const std::exception& ex) {
            log::Error("the handler of key '{}' failed: {}", KeyName(*key), ex.what());
        }
        return true;
    }

    Video video;  // the first member, so the last to go
    WindowPtr window;
    draw::RendererPtr renderer;
    Drawer drawer;
    EventPump events;
    WindowTextInput textInput;
    FrameClock clock;
    std::array<std::function<void()>, kKeyCodeCount> keys;
    int appliedVSync = -1;  // none applied yet
    bool vsyncPaces = false;
    int refreshRate = 0;
    bool software = false;  // SDL's software renderer, on the window's surface
    bool closed = false;
    bool asleep = false;  // minimized or hidden since the last sign of being seen
    bool slept = false;   // the sound was paused and the clock left behind for the sleep
};

std::unique_ptr<Window> Window::Open(WindowOptions options) {
    if (g_windowOpen) {
        log::Error("a window is already open; the app has one");
        return nullptr;
    }
    const WindowRenderer choice = ChosenRenderer(options.renderer);
    // Asked beside this process's own video start and window, which it then waits for.
    std::optional<GlProbe> probe;
    if (choice == WindowRenderer::Auto && !VirtualVideoAsked()) probe.emplace(GlProbe::Start());
    // A click that brings the window to the front is a tap as well, as on a phone.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Info("no display ({}): no window", SDL_GetError());
        return nullptr;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "dummy" || driver == "offscreen") && !options.allowVirtualDisplay) {
        log::Info("no display (SDL's '{}' video driver shows nothing): no window", driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    g_windowOpen = true;
    Video video;  // from here on every early return closes the video again

    if (options.width < 1 || options.height < 1) {
        log::Warn("a {} x {} window cannot open; it opens at 540 x 960", options.width,
                  options.height);
        options.width = WindowOptions{}.width;
        options.height = WindowOptions{}.height;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                      flags));
    if (!window) {
        log::Error("the window did not open: {}", SDL_GetError());
        return nullptr;
    }
    bool software = choice == WindowRenderer::Software;
    std::string why = choice == WindowRenderer::Auto ? "" : " (as asked)";
    if (probe) {
        const std::optional<std::string> gl = probe->Renderer(kProbeTimeout);
        software = !gl || IsSoftwareRasterizer(*gl);
        if (!gl)
            why = " (OpenGL here is too slow to start to be a GPU's)";
        else if (software)
            why = " (OpenGL here is " + *gl + ", which runs on the CPU)";
    }
    draw::RendererPtr renderer = MakeRenderer(window.get(), software);
    if (!renderer) {
        log::Error("the window has no renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer.get(), &info);
    log::Info("window: {} video, {} renderer{}", driver, info.name, why);

    auto impl = std::make_unique<Impl>(std::move(video), std::move(window), std::move(renderer));
    impl->FollowCanvas(EngineConfig{});
    // SDL starts text input with the video; it runs only while a field has the focus.
    SDL_StopTextInput();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() = default;

bool Window::Step(Runtime& runtime) {
    Impl& d = *impl_;
    if (d.closed) return false;
    d.FollowCanvas(runtime.engine().config());
    d.Pump(runtime.input());
    if (d.closed) return false;
    if (d.asleep) {
        // The sound holds while nobody looks; no frame runs and nothing is drawn.
        if (!d.slept) runtime.audio().backend().SetPaused(true);
        d.slept = true;
        d.Doze(runtime.input());
        if (d.closed) return false;
        if (d.asleep) return !runtime.exitRequested();
    }
    if (d.slept) {
        // Awake again: the game's own pause decides the sound, and the time asleep is not a
        // frame's time — the game goes on where it stopped.
        runtime.audio().backend().SetPaused(AudioListener::pause());
        d.clock.Restart();
        d.slept = false;
    }
    runtime.Frame(d.clock.Tick());
    d.textInput.Follow(runtime.events(), d.renderer.get(), runtime.engine().config().screenHeight);
    d.Draw(runtime.engine());
    // Shares of this frame take it while it is still in the back buffer.
    FulfilScreenCaptures([&]() -> std::optional<SharedImage> {
        draw::SurfacePtr frame = draw::ReadRendererFrame(d.renderer.get(), "the frame to share");
        return frame ? draw::EncodeSharedImage(frame.get()) : std::nullopt;
    });
    SDL_RenderPresent(d.renderer.get());
    d.FollowVSync(runtime.engine().vSyncCount);
    d.clock.WaitForNextFrame(FrameClock::CapFor(runtime.engine().targetFrameRate,
                                                runtime.engine().vSyncCount, d.vsyncPaces,
                                                d.refreshRate));
    return !d.closed && !runtime.exitRequested();
}

void Window::OnKey(KeyCode key, std::function<void()> handler) {
    if (key == KeyCode::None || static_cast<size_t>(key) >= kKeyCodeCount) {
        log::Warn("a key handler for {} is ignored: it is not a key", static_cast<int>(key));
        return;
    }
    impl_->keys[static_cast<size_t>(key)] = std::move(handler);
}

bool Window::Screenshot(Runtime& runtime, const std::filesystem::path& file) {
    impl_->FollowCanvas(runtime.engine().config());
    impl_->Draw(runtime.engine());
    return SaveRendererPng(impl_->renderer.get(), file);
}

void Window::SetFullscreen(bool on) {
    impl_->SetFullscreen(on);
}

bool Window::fullscreen() const {
    return impl_->fullscreen();
}

bool Window::closed() const {
    return impl_->closed;
}

bool Window::asleep() const {
    return impl_->asleep;
}

uint32_t Window::sdlWindowId() const {
    return SDL_GetWindowID(impl_->window.get());
}

}  // namespace engine
