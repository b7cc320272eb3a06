// TintedBlend: a row of a tinted picture blended over the software surface, as SDL's tinted
// blended copy blends it (SurfacePixels::BlendTexel, every division by 255 truncated), four
// pixels at a time on x86. Pixel by pixel, the tinted pictures of a crowd round (its tags and
// counters) were a sixteenth of the frame.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace engine::draw {

class SurfacePixels;

// BlendTexel of n pixels of `src` tinted by `mod` (0xAARRGGBB) over `dst`.
void BlendTintedRow(uint32_t* dst, const uint32_t* src, int n, uint32_t mod);

// A picture of w × h pixels (rows `stride` apart) tinted and blended with its top-left at output
// pixel (x, y), within `area`, as SurfacePixels::BlendPicture blends a tinted one.
void BlendTintedPicture(const SurfacePixels& target, const uint32_t* pixels, int w, int h,
                        int stride, int x, int y, const SDL_Rect& area, uint32_t mod);

}  // namespace engine::draw
