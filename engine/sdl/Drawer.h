// Drawer: draws whole frames of an Engine onto an SDL renderer — every camera by depth (its
// clear, sprites, meshes, trails, particles), then the UI on top — on the reference screen
// letterboxed into the renderer's output with black bars. The window and Offscreen both draw
// through it. Only the renderer's type is named here, so callers need no SDL headers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Engine;

class Drawer {
public:
    struct TextStats {
        uint64_t hits = 0;       // runs of text found already rendered
        uint64_t misses = 0;     // runs rendered
        uint64_t evictions = 0;  // rendered runs dropped, least recently used first
        size_t entries = 0;      // rendered runs kept
    };

    // Draws into `renderer`, which the caller owns and keeps alive longer than the drawer.
    // Opens the font (see Fonts.h) and, when it opens, installs a TextMeasurer that asks it;
    // each frame puts it back if another drawer replaced it meanwhile.
    // `target`, when given, is the surface a software `renderer` draws into (as Offscreen's):
    // the 3D meshes are then written into its pixels directly, past SDL's per-rect and
    // per-pixel set-up. It must outlive the drawer too, or its use until SetTarget.
    explicit Drawer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~Drawer();  // takes its TextMeasurer back out if it is still the installed one
    // The surface the software renderer draws into from now on (a window's, made anew when the
    // window is resized), or null for none; the same rules as the constructor's `target`.
    void SetTarget(SDL_Surface* target);
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;

    // Draws one frame of what `engine` shows now. Does not present: the window calls
    // SDL_RenderPresent (after anything it draws on top, or a SaveRendererPng).
    void Draw(Engine& engine);

    // False when no font could be opened; texts are then skipped.
    bool hasFont() const;
    TextStats textStats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
