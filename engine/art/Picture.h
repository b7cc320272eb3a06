// Picture: an RGBA image made in code, the unit the art registry hands to the drawing backend.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::art {

struct Picture {
    int width = 0;
    int height = 0;
    // Row-major from the top-left, one 0xAARRGGBB word a pixel, straight (not premultiplied)
    // alpha.
    std::vector<uint32_t> pixels;
    // Nine-slice borders in pixels (left, bottom, right, top); all 0 for a plain picture.
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    // Bumped whenever the picture is repainted, so a backend knows to upload it again.
    uint32_t revision = 1;

    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine::art
