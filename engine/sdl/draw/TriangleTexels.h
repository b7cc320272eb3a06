// TriangleTexels: a picture mapped onto one triangle as SDL 2's software renderer maps it, set
// up once and then written a row at a time into the surface, so the mesh painter can write a
// textured triangle's visible pixels wherever it finds them.
#pragma once

#include "engine/art/Picture.h"

#include <SDL.h>

#include <array>
#include <cstdint>

namespace engine::draw {

class TriangleTexels {
public:
    // The triangle `v` (SDL's logical coordinates, `sx` and `sy` output pixels per unit) with
    // `picture` on it, tinted and blended by `tint` as SDL's vertex colour does. `opaque` says
    // no pixel of the picture lets anything through. The picture must outlive it.
    TriangleTexels(const std::array<SDL_Vertex, 3>& v, float sx, float sy,
                   const art::Picture& picture, SDL_Color tint, bool opaque);

    // Nothing to map: the picture is empty or the triangle has no area.
    bool empty() const { return area_ == 0; }

    // Columns [x0, x1) of output row y (`row` its pixels) with the picture blended over them.
    // Fastest row after row from the top, as the painter finds them.
    void Blend(uint32_t* row, int y, int x0, int x1);

private:
    // A texel coordinate: n / area, n growing by a constant from pixel to pixel and from row to
    // row, so its floor and remainder are stepped without dividing.
    struct Step {
        int64_t dq, dr;  // the step's floor and remainder, in [0, area)
    };
    struct Texel {
        int64_t q, r;  // floor(n / area) and what is left, in [0, area)
        // In arithmetic alone, never a branch (whether a remainder carries is as good as
        // random): `below` is −1 when the remainder went below zero, else 0.
        void Next(const Step& s, int64_t area) {
            const int64_t over = r + s.dr - area;
            const int64_t below = over >> 63;
            r = over + (area & below);
            q += s.dq + 1 + below;
        }
        void Back(const Step& s, int64_t area) {
            const int64_t under = r - s.dr;
            const int64_t below = under >> 63;
            r = under + (area & below);
            q += below - s.dq;
        }
    };
    // Where a row starts: (u, v) at the centre of pixel (x, y).
    struct Start {
        int x, y;
        Texel u, v;
    };
    // The start at (x, y), from the last one when that is a few steps away, else divided out.
    Start StartAt(int x, int y) const;

    const art::Picture* picture_;
    std::array<int64_t, 3> x_{}, y_{};  // corners in output pixels, doubled
    int64_t area_ = 0, sign_ = 1;
    int64_t su0_ = 0, su1_ = 0, sv0_ = 0, sv1_ = 0, u2_ = 0, v2_ = 0;
    Step u_{}, v_{};          // a pixel to the right
    Step uDown_{}, vDown_{};  // a row down
    uint32_t mod_ = 0;        // the tint, 0xAARRGGBB
    bool covers_ = false;     // an opaque picture at full alpha: every texel replaces the pixel
    bool started_ = false;    // and last_ holds the last row's start
    Start last_{};
};

}  // namespace engine::draw
