/*
 * Shrinks in two passes. Taps works out, for each axis, which input cells an output cell covers
 * and with what weights; the rows are then narrowed, and the narrowed rows are merged downwards.
 * Sums stay premultiplied floats between the passes, so rounding to bytes happens once, in Pack.
 */
#include "engine/sdl/draw/Downscale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::draw {
namespace {

using Premultiplied = std::array<float, 4>;  // a, r·a, g·a, b·a, each 0 .. 255

// Which input cells an output cell covers along one axis, and by how much.
struct Tap {
    int first = 0;
    std::vector<float> weights;  // of first, first + 1, ...; they sum to 1
};

// From 5 cells to 2 the step is 2.5: the first output cell takes cells 0, 1, 2 with weights 0.4,
// 0.4, 0.2, the second cells 2, 3, 4 with 0.2, 0.4, 0.4.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int o = 0; o < to; ++o) {
        const double lo = o * step, hi = lo + step;
        Tap& t = taps[static_cast<size_t>(o)];
        t.first = static_cast<int>(std::floor(lo));
        // The test against `from` keeps the last cell inside the input should rounding put hi
        // slightly past the end.
        for (int i = t.first; i < from && i < hi; ++i)
            t.weights.push_back(
                static_cast<float>((std::min<double>(i + 1, hi) - std::max<double>(i, lo)) / step));
    }
    return taps;
}

// Half-transparent red 0x80FF0000 becomes {128, 128, 0, 0}, so a pixel adds colour only in
// proportion to its alpha.
Premultiplied Unpack(uint32_t p) {
    const float a = static_cast<float>(p >> 24);
    const float k = a / 255.0f;
    return {a, static_cast<float>(p >> 16 & 0xFF) * k, static_cast<float>(p >> 8 & 0xFF) * k,
            static_cast<float>(p & 0xFF) * k};
}

uint32_t Pack(const Premultiplied& c) {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    const float a = c[0];
    // Such an alpha would round to 0 anyway, and leaving here keeps the division below away from
    // zero.
    if (a < 0.5f) return 0;
    const float k = 255.0f / a;
    return byte(a) << 24 | byte(c[1] * k) << 16 | byte(c[2] * k) << 8 | byte(c[3] * k);
}

}  // namespace

std::vector<uint32_t> Downscale(const uint32_t* pixels, int width, int height, int toWidth,
                                int toHeight) {
    // Never enlarges. Width and height must be at least 1, because std::clamp needs a lower bound
    // no greater than the upper.
    toWidth = std::clamp(toWidth, 1, width);
    toHeight = std::clamp(toHeight, 1, height);
    const std::vector<Tap> across = Taps(width, toWidth), down = Taps(height, toHeight);

    // Rows first (every input row to the output width), then columns.
    std::vector<Premultiplied> rows(static_cast<size_t>(toWidth) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < toWidth; ++x) {
            const Tap& t = across[static_cast<size_t>(x)];
            Premultiplied sum{};
            for (size_t k = 0; k < t.weights.size(); ++k) {
                const Premultiplied c =
                    Unpack(pixels[static_cast<size_t>(y) * width + t.first + k]);
                for (int ch = 0; ch < 4; ++ch) sum[ch] += c[ch] * t.weights[k];
            }
            rows[static_cast<size_t>(y) * toWidth + x] = sum;
        }
    std::vector<uint32_t> out(static_cast<size_t>(toWidth) * toHeight);
    for (int y = 0; y < toHeight; ++y) {
        const Tap& t = down[static_cast<size_t>(y)];
        for (int x = 0; x < toWidth; ++x) {
            Premultiplied sum{};
            for (size_t k = 0; k < t.weights.size(); ++k) {
                // first + k is an input row, already narrowed to toWidth, hence that stride.
                const Premultiplied& c = rows[(t.first + k) * toWidth + x];
                for (int ch = 0; ch < 4; ++ch) sum[ch] += c[ch] * t.weights[k];
            }
            out[static_cast<size_t>(y) * toWidth + x] = Pack(sum);
        }
    }
    return out;
}

}  // namespace engine::draw
