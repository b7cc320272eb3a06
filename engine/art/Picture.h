// Picture: an RGBA image made in code, the unit the art registry hands to the drawing backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::art {

struct Picture {
    int width = 0;  // pixels
    int height = 0;
    // Row-major from the top-left, one 0xAARRGGBB word a pixel, straight (not premultiplied)
    // alpha.
    std::vector<uint32_t> pixels;
    // The size the picture stands for on the 1080 × 1920 reference canvas, in canvas pixels; 0
    // reads as its pixel size. A picture painted for a smaller window has fewer pixels than
    // that (see PaintScaleScope in Canvas2D.h) and is still laid out by this size.
    int canvasWidth = 0, canvasHeight = 0;
    // Nine-slice borders in canvas pixels (left, bottom, right, top); all 0 for a plain picture.
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    // Different for every paint, so a backend knows to upload it again.
    uint32_t revision = 1;

    bool empty() const { return width <= 0 || height <= 0; }
    int shownWidth() const { return canvasWidth > 0 ? canvasWidth : width; }
    int shownHeight() const { return canvasHeight > 0 ? canvasHeight : height; }
    size_t bytes() const { return pixels.size() * sizeof(uint32_t); }
};

}  // namespace engine::art
