/*
 * Computes two white shapes pixel by pixel, with the form held in alpha alone, and uploads each as
 * a texture once at construction. The dot's pixels are kept beside its texture, while the box's
 * are dropped after the upload.
 */
#include "engine/sdl/draw/ShapeTextures.h"

#include "engine/sdl/draw/PictureTextures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine::draw {
namespace {

constexpr int kDotSize = 32;
constexpr int kBoxSize = 64;
constexpr float kBoxRadius = 24;

// Callers may pass values far outside 0 .. 1, as the box's middle does with 24.5, and rely on the
// clamp here.
uint32_t White(float alpha) {
    const auto a = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    return a << 24 | 0x00FFFFFFu;
}

// Opaque in the middle, fading out towards the rim, so small dots read as glows.
art::PictureRef SoftDot() {
    auto dot = std::make_shared<art::Picture>();
    dot->width = dot->height = kDotSize;
    std::vector<uint32_t>& px = dot->pixels;
    px.resize(kDotSize * kDotSize);
    const float c = kDotSize * 0.5f;
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;  // 0 centre .. 1 rim
            // Fully opaque up to d = 0.4; at d = 0.7, t is 0.5 and so is the smoothed alpha.
            const float t = std::clamp((1.0f - d) / 0.6f, 0.0f, 1.0f);
            px[y * kDotSize + x] = White(t * t * (3 - 2 * t));
        }
    return dot;
}

// A box with round corners and a one-pixel soft edge.
std::vector<uint32_t> RoundedBox() {
    std::vector<uint32_t> px(kBoxSize * kBoxSize);
    const float lo = kBoxRadius, hi = kBoxSize - kBoxRadius;
    for (int y = 0; y < kBoxSize; ++y)
        for (int x = 0; x < kBoxSize; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            // Distance to the inner square 24 .. 40, zero inside it. Pixels on the straight sides
            // are at most 23.5 away and stay opaque; only the corners fade, from 23.5 to 24.5.
            const float dx = std::max({lo - fx, 0.0f, fx - hi});
            const float dy = std::max({lo - fy, 0.0f, fy - hi});
            px[y * kBoxSize + x] = White(kBoxRadius + 0.5f - std::hypot(dx, dy));
        }
    return px;
}

}  // namespace

// softDotPixels_ must stay declared before softDot_, whose initialiser reads it.
ShapeTextures::ShapeTextures(SDL_Renderer* renderer)
    : softDotPixels_(SoftDot()),
      softDot_(MakeTexture(renderer, kDotSize, kDotSize, softDotPixels_->pixels.data())),
      roundedBox_(MakeTexture(renderer, kBoxSize, kBoxSize, RoundedBox().data())) {}

}  // namespace engine::draw

namespace engine::draw {

PictureTexture ShapeTextures::roundedBox() const {
    PictureTexture box;
    // Borrowed: the texture dies with this object.
    box.texture = roundedBox_.get();
    box.width = box.height = kBoxSize;
    return box;
}

}  // namespace engine::draw
