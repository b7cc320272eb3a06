// TriangleRows: the output pixels SDL 2's software renderer fills for a plain triangle, row by
// row. That renderer tests every pixel of a triangle's bounding box, so a large or slanted
// triangle costs far more than the pixels it fills; filling the same pixels as rects costs only
// those pixels. The rule is SDL's own (corners truncated to whole output pixels, pixel centres
// tested, the top-left rule on shared edges), so the pixels are the same.
#pragma once

#include <SDL.h>

#include <vector>

namespace engine::draw {

// Columns [x0, x1) of output row y.
struct PixelSpan {
    int y, x0, x1;
};

// The pixels of the triangle a, b, c (SDL's logical coordinates, `sx` and `sy` output pixels per
// unit) inside `bounds` (output pixels), appended to `spans` top row first. Nothing is appended
// for a triangle that covers no pixel centre.
void AppendTriangleRows(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, float sx,
                        float sy, const SDL_Rect& bounds, std::vector<PixelSpan>& spans);

}  // namespace engine::draw
