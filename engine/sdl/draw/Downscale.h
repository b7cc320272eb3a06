// Downscale: a picture made smaller by area averaging, so it can be uploaded at the size it is
// shown at. Each output pixel is the mean of the input it covers, with alpha weighting the
// colours (no dark fringes round transparent parts).
#pragma once

#include <cstdint>
#include <vector>

namespace engine::draw {

// `pixels` is `width` × `height` straight-alpha 0xAARRGGBB words from the top-left; the result
// is `toWidth` × `toHeight` (each from 1 up to the input's size) in the same form.
std::vector<uint32_t> Downscale(const uint32_t* pixels, int width, int height, int toWidth,
                                int toHeight);

}  // namespace engine::draw
