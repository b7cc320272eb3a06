// A long sprite turned about its centre, and what a frame of it is checked against: the same
// picture turned exactly (worked out pixel by pixel from the turn), its painted area and its
// length along its own axis and across it. Shared by the offscreen and the window drawing tests,
// so both renderers meet one table of turns.
#pragma once

#include "engine/art/Art.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace turned {

// Four times as long as it is wide and, like most sprites, painted inside a clear margin: the
// middle three quarters of its length and half its width. The painted bar is in three colours
// so a mirror or a missed turn shows: its top quarter blue, below it red on the left half and
// green on the right.
inline constexpr int kPictureWidth = 384, kPictureHeight = 96;  // its size at the reference
inline constexpr float kLength = 2, kWidth = 0.5f;              // units: 384 × 96 reference px
inline constexpr float kPaintedLength = 0.75f, kPaintedWidth = 0.5f;  // of the picture's
inline constexpr const char* kPicture = "test/turned-bar";
// The same painted at the registry's paint scale, as the app's pictures are, so its texture
// holds the painted pixels as they are (kPicture's is shrunk from them).
inline constexpr const char* kScaledPicture = "test/turned-bar-scaled";

enum class Paint { Background, Red, Green, Blue };

// Where the colours change, across the picture's length (u) and down its height.
inline constexpr float kEdgesU[] = {0.125f, 0.5f, 0.875f};
inline constexpr float kEdgesV[] = {0.25f, 0.375f, 0.75f};

inline Paint PictureAt(float u, float vFromTop) {
    if (u < kEdgesU[0] || u > kEdgesU[2] || vFromTop < kEdgesV[0] || vFromTop > kEdgesV[2])
        return Paint::Background;
    if (vFromTop < kEdgesV[1]) return Paint::Blue;
    return u < kEdgesU[1] ? Paint::Red : Paint::Green;
}

inline uint32_t Argb(Paint paint) {
    switch (paint) {
        case Paint::Red:
            return 0xFFFF0000;
        case Paint::Green:
            return 0xFF00FF00;
        case Paint::Blue:
            return 0xFF0000FF;
        case Paint::Background:
            break;
    }
    return 0x00000000;  // clear
}

inline engine::art::Picture PaintPicture(float scale) {
    engine::art::Picture p;
    p.width = static_cast<int>(std::lround(kPictureWidth * scale));
    p.height = static_cast<int>(std::lround(kPictureHeight * scale));
    p.canvasWidth = kPictureWidth;
    p.canvasHeight = kPictureHeight;
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.pixels[static_cast<size_t>(y) * p.width + x] =
                Argb(PictureAt((x + 0.5f) / p.width, (y + 0.5f) / p.height));
    return p;
}

inline void RegisterPicture() {
    engine::art::Register(kPicture, [] { return PaintPicture(1); });
    engine::art::Register(kScaledPicture, [] { return PaintPicture(engine::art::PaintScale()); });
}

// Where the camera looks and the sprite stands: far from the world's origin, where the float
// error of a quarter turn (its sine and cosine are not exact) rounds away and the corners form
// an exact rectangle on the screen, as they do for a sprite on a turned parent.
inline constexpr engine::Vector2 kWorld{1000, 1000};

// The 2D games' camera (5 units above and below the centre) on black, and the sprite in the
// middle of the screen turned by `degrees`.
inline void BuildScene(engine::Engine& engine, float degrees, const char* picture = kPicture) {
    RegisterPicture();
    engine::GameObject& eye = engine.CreateObject("Main Camera");
    eye.transform().setPosition({kWorld, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.setOrthographic(true);
    camera.setOrthographicSize(5);
    camera.setBackgroundColor(engine::Color::black);
    engine::GameObject& bar = engine.CreateObject("Bar");
    bar.transform().setPosition({kWorld, 0});
    bar.transform().setRotation(engine::math::Euler(0, 0, degrees));
    bar.AddComponent<engine::SpriteRenderer>().setSprite(
        {.name = picture, .size = {kLength, kWidth}});
}

// Output pixels a unit, for a frame `width` pixels wide: the camera shows 10 units of the
// 1920-pixel-high reference screen.
inline float PerUnit(int width) {
    return 192.0f * static_cast<float>(width) / 1080.0f;
}

inline Paint Classify(uint32_t argb) {
    const int r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
    if (r + g + b < 60) return Paint::Background;
    if (r > 200 && g < 60 && b < 60) return Paint::Red;
    if (g > 200 && r < 60 && b < 60) return Paint::Green;
    if (b > 200 && r < 60 && g < 60) return Paint::Blue;
    return Paint::Background;  // a blend at an edge, never counted below
}

struct Measure {
    float painted = 0;            // output pixels, a blended edge pixel counting by its share
    float along = 0, across = 0;  // painted extent, output pixels
    int sure = 0, wrong = 0;  // pixels well inside one colour (or outside), and those drawn wrong
};

// A frame of `width` × `height` 0xAARRGGBB pixels, rows from the top, of the whole reference
// screen, against the sprite turned exactly by `degrees`.
inline Measure Compare(std::span<const uint32_t> pixels, int width, int height, float degrees) {
    const float perUnit = PerUnit(width);
    const float turn = glm::radians(degrees);
    const engine::Vector2 axis(std::cos(turn), std::sin(turn)), side(-axis.y, axis.x);
    const engine::Vector2 centre(width * 0.5f, height * 0.5f);
    const float halfLength = kLength * perUnit / 2, halfWidth = kWidth * perUnit / 2;
    constexpr float kEdge = 1.5f;  // output pixels either side of an edge that may go either way
    Measure m;
    float alongMin = 1e9f, alongMax = -1e9f, acrossMin = 1e9f, acrossMax = -1e9f;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const engine::Vector2 p(x + 0.5f, height - row - 0.5f);  // y up
            const float a = glm::dot(p - centre, axis), c = glm::dot(p - centre, side);
            const uint32_t argb = pixels[static_cast<size_t>(row) * width + x];
            const float cover =
                std::min(1.0f, ((argb >> 16 & 0xFF) + (argb >> 8 & 0xFF) + (argb & 0xFF)) / 255.0f);
            m.painted += cover;
            if (cover >= 0.5f) {
                alongMin = std::min(alongMin, a), alongMax = std::max(alongMax, a);
                acrossMin = std::min(acrossMin, c), acrossMax = std::max(acrossMax, c);
            }
            const float u = (a + halfLength) / (2 * halfLength);
            const float vFromTop = (halfWidth - c) / (2 * halfWidth);
            const Paint expected = PictureAt(u, vFromTop);
            float edgeDistance = 1e9f;
            for (float e : kEdgesU)
                edgeDistance = std::min(edgeDistance, std::fabs(u - e) * 2 * halfLength);
            for (float e : kEdgesV)
                edgeDistance = std::min(edgeDistance, std::fabs(vFromTop - e) * 2 * halfWidth);
            if (edgeDistance < kEdge) continue;
            ++m.sure;
            if (Classify(argb) != expected) ++m.wrong;
        }
    if (m.painted > 0) {
        m.along = alongMax - alongMin + 1;
        m.across = acrossMax - acrossMin + 1;
    }
    return m;
}

// The turns checked: upright, the diagonals, each side of a quarter turn and the quarter,
// half and three-quarter turns themselves.
inline constexpr float kTurns[] = {0, 30, 45, 89, 90, 91, 180, 270};

inline void ExpectTurnedExactly(const Measure& m, int width, float degrees) {
    const float perUnit = PerUnit(width);
    SCOPED_TRACE(::testing::Message() << degrees << "°");
    const float along = kPaintedLength * kLength * perUnit,
                across = kPaintedWidth * kWidth * perUnit;
    EXPECT_NEAR(m.painted, along * across, along + across) << "half a pixel all round";
    EXPECT_NEAR(m.along, along, 3);
    EXPECT_NEAR(m.across, across, 3);
    EXPECT_LE(m.wrong, m.sure / 1000) << "of " << m.sure << " pixels clear of an edge";
}

}  // namespace turned
