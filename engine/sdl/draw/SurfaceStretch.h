// SurfaceStretch: parts of pictures stretched as SDL's software renderer stretches a texture
// drawn with linear scaling (its bilinear stretch, rounded as its x86 vector path rounds it), so
// the drawer can blend them into the surface itself. The stretched middles of sliced pictures
// (the shared buttons, a counter's card) went through SDL's scaled copy, which stretches every
// piece anew into two scratch surfaces each frame and blends through a generic loop: a good part
// of a menu frame. A piece drawn again at the same size is stretched once.
#pragma once

#include "engine/art/Art.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::draw {

class StretchedPieces {
public:
    // The part `from` of `picture` (within its pixels) stretched to `w` × `h`: rows of `w`
    // pixels, good until the next call.
    const uint32_t* Get(const art::PictureRef& picture, const SDL_Rect& from, int w, int h);
    // A new frame: the pieces the last one did not draw are let go.
    void BeginFrame();

    // Pieces are kept up to this many pixels in all (16 MiB); past it they are stretched anew.
    static constexpr size_t kKeptPixels = size_t{4} << 20;

private:
    // Where an output pixel samples along one axis: between texels `first` and `second`,
    // `frac` (of 128) of the way to the second.
    struct Tap {
        int first, second, frac;
    };
    static void Taps(int n, int m, std::vector<Tap>& taps);
    void Stretch(const uint32_t* pixels, int w, int h, int stride, int dw, int dh,
                 std::vector<uint32_t>& out);

    struct Piece {
        art::PictureRef picture;  // held, so its address names these pixels alone
        SDL_Rect from;
        int w, h;
        std::vector<uint32_t> pixels;
        bool used;  // drawn this frame
    };
    std::vector<Piece> kept_;
    size_t keptPixels_ = 0;
    // Kept from call to call, so a steady frame allocates nothing.
    std::vector<Tap> across_, down_;
    std::vector<uint32_t> mixed_;    // a row mixed down: four channels of 15 bits a texel
    std::vector<uint32_t> scratch_;  // a piece past the limit
};

}  // namespace engine::draw
