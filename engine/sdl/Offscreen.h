// Offscreen: frames drawn without a window — SDL's software renderer on a surface, which needs
// no display and no video start-up, drawing through the same Drawer as the window. For
// headless screenshots (--screenshot, the driver's "shot"), the screen shares of headless runs
// (ShareScreen) and tests that look at pixels.
#pragma once

#include "engine/sdl/Drawer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

class Engine;

class Offscreen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Output pixels; a size below 1 is raised to 1 with a log line.
    explicit Offscreen(int width = kDefaultWidth, int height = kDefaultHeight);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    int width() const;
    int height() const;

    // Draws one frame of what `engine` shows now into the pixels; shares waiting for a drawn
    // frame (ShareScreen) get it.
    void Render(Engine& engine);
    // Renders only when a share waits for the frame: headless loops call it after each frame,
    // so a share made in a frame gets that frame. True when it drew.
    bool RenderForShares(Engine& engine);
    // Writes the last frame as a PNG; false, with an error line saying why, when it cannot.
    bool SavePng(const std::filesystem::path& file) const;

    // The last frame, one 0xAARRGGBB word a pixel, row by row from the top (as in the PNG).
    std::span<const uint32_t> Pixels() const;
    // One pixel, counted the engine's way: x from the left, y from the bottom. 0 outside.
    uint32_t Pixel(int x, int y) const;

    Drawer& drawer();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
