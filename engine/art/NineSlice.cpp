/*
 * Stores the borders of a nine-slice picture and stretches such a picture to a new size.
 * SetNineSlice clamps the borders so that opposite ones never overlap, which keeps the source
 * positions of the stretch in order. StretchNineSlice builds one AxisMap for the columns and one
 * for the rows, then blends the four source pixels around each mapped position.
 */
#include "engine/art/Canvas2D.h"

#include <algorithm>
#include <cmath>

namespace engine::art {
namespace {

// Where each output pixel centre of one axis reads the source: borders keep their size (scaled
// down together when the output is smaller than both), the middle stretches.
std::vector<float> AxisMap(int out, int in, float l, float h) {
    // With out 10, in 6 and borders of 2, d is {0, 2, 8, 10} and src is {0, 2, 4, 6}. Pixel 5 has
    // its centre at 5.5 in the middle part, so t is 3.5 / 6 and it reads 2 + 0.583 * 2 - 0.5 =
    // 2.67.
    std::vector<float> map(static_cast<size_t>(std::max(out, 0)));
    const float o = static_cast<float>(out), n = static_cast<float>(in);
    const float s = l + h > 0 ? std::min(1.0f, o / (l + h)) : 1.0f;
    const float d[4] = {0, l * s, o - h * s, o};
    const float src[4] = {0, l, n - h, n};
    for (int i = 0; i < out; ++i) {
        const float c = static_cast<float>(i) + 0.5f;
        const int part = c < d[1] ? 0 : (c < d[2] ? 1 : 2);
        // The floor on the width keeps the division finite for a part that has shrunk to nothing.
        const float t = (c - d[part]) / std::max(d[part + 1] - d[part], 1e-6f);
        // Taking off half a pixel turns a position measured from the edge into a pixel index, so a
        // whole number falls exactly on a pixel's centre.
        map[i] = src[part] + t * (src[part + 1] - src[part]) - 0.5f;
    }
    return map;
}

}  // namespace

void SetNineSlice(Picture& picture, int left, int bottom, int right, int top) {
    // The first border takes what it asks for up to the size, the second only what is left: at
    // size 10, borders 7 and 5 become 7 and 3.
    auto fit = [](int& a, int& b, int size) {
        a = std::clamp(a, 0, std::max(size, 0));
        b = std::clamp(b, 0, std::max(size - a, 0));
    };
    fit(left, right, picture.shownWidth());
    fit(top, bottom, picture.shownHeight());
    picture.borderLeft = left;
    picture.borderBottom = bottom;
    picture.borderRight = right;
    picture.borderTop = top;
}

Picture StretchNineSlice(const Picture& picture, int width, int height) {
    Picture out;
    out.width = std::max(width, 0);
    out.height = std::max(height, 0);
    // Starts fully transparent; a source that is empty or whose pixel count does not match its
    // size returns this as it is.
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
    if (picture.empty() ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
        return out;
    // Rows of a picture run from the top, so its top border comes first. Borders count in
    // canvas pixels, the map in the picture's own.
    const float sx = static_cast<float>(picture.width) / static_cast<float>(picture.shownWidth());
    const float sy = static_cast<float>(picture.height) / static_cast<float>(picture.shownHeight());
    const std::vector<float> us =
        AxisMap(out.width, picture.width, picture.borderLeft * sx, picture.borderRight * sx);
    const std::vector<float> vs =
        AxisMap(out.height, picture.height, picture.borderTop * sy, picture.borderBottom * sy);
    // Positions beyond the edge repeat the edge pixel. Colours are premultiplied before blending,
    // so the hidden colour of a transparent pixel does not bleed into its neighbours.
    auto fetch = [&](int x, int y) {
        x = std::clamp(x, 0, picture.width - 1);
        y = std::clamp(y, 0, picture.height - 1);
        const Rgba c = Rgba::FromArgb(picture.pixels[static_cast<size_t>(y) * picture.width + x]);
        return Rgba{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    };
    for (int y = 0; y < out.height; ++y) {
        // floor and not a plain cast, because a stretched edge can map below zero: -0.375 must
        // give index -1 and fraction 0.625.
        const int iv = static_cast<int>(std::floor(vs[y]));
        const float tv = vs[y] - static_cast<float>(iv);
        for (int x = 0; x < out.width; ++x) {
            const int iu = static_cast<int>(std::floor(us[x]));
            const float tu = us[x] - static_cast<float>(iu);
            const Rgba a = fetch(iu, iv), b = fetch(iu + 1, iv);
            const Rgba c = fetch(iu, iv + 1), d = fetch(iu + 1, iv + 1);
            auto mix = [&](float p, float q, float r, float s) {
                return (p * (1 - tu) + q * tu) * (1 - tv) + (r * (1 - tu) + s * tu) * tv;
            };
            const float al = mix(a.a, b.a, c.a, d.a);
            // Skipping leaves the pixel at 0 and avoids dividing by zero below, where the colour
            // is made straight again.
            if (al <= 0) continue;
            out.pixels[static_cast<size_t>(y) * out.width + x] =
                Rgba{mix(a.r, b.r, c.r, d.r) / al, mix(a.g, b.g, c.g, d.g) / al,
                     mix(a.b, b.b, c.b, d.b) / al, al}
                    .Argb();
        }
    }
    return out;
}

}  // namespace engine::art
