// SurfaceStretch: a part of a picture stretched as SDL's software renderer stretches a texture
// drawn with linear scaling (its bilinear stretch, the x86 vector path's rounding), so the
// drawer can blend the result into the surface itself. The stretched middles of sliced pictures
// (the shared buttons, a counter's card) went through SDL's scaled copy, which makes two
// scratch surfaces for every piece and blends through a generic loop: a good part of a menu frame.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::draw {

class LinearStretch {
public:
    // `w` × `h` picture pixels (0xAARRGGBB rows from the top, `stride` apart) stretched to
    // `dw` × `dh`, pixel for pixel as SDL stretches them: rows of `dw`, good until the next call.
    const std::vector<uint32_t>& Stretch(const uint32_t* pixels, int w, int h, int stride, int dw,
                                         int dh);

private:
    // Where an output pixel samples along one axis: between texels `first` and `second`,
    // `frac` (of 128) of the way to the second.
    struct Tap {
        int first, second, frac;
    };
    static void Taps(int n, int m, std::vector<Tap>& taps);

    // Kept from call to call, so a steady frame allocates nothing.
    std::vector<Tap> across_, down_;
    std::vector<uint32_t> mixed_;  // a row mixed down: four channels of 15 bits a texel
    std::vector<uint32_t> out_;
};

}  // namespace engine::draw
