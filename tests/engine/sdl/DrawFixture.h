// What the drawing tests share: a fresh engine, a 540 × 960 offscreen (half the reference
// screen, as the default window), plain pictures in the art registry, and pixels read back as
// colours at reference-screen points.
#pragma once

#include "engine/art/Art.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

inline constexpr float kFrame = 1.0f / 60;

// Channels are ints rather than bytes, so the subtractions in Near can go below zero without
// wrapping. Alpha is not kept.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
    // The slack is per channel and inclusive: at the default of 3, a red of 252 is near 255 and
    // 251 is not.
    bool Near(const Rgb& o, int slack = 3) const {
        return std::abs(r - o.r) <= slack && std::abs(g - o.g) <= slack &&
               std::abs(b - o.b) <= slack;
    }
    // True when the mean of the channels is below 128. Pure red, green and blue each sum to 255,
    // under 384, so they count as dark too.
    bool Dark() const { return r + g + b < 3 * 128; }
    friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
        return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

inline constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kBlack{0, 0, 0};

// A picture of one colour (0xAARRGGBB).
inline engine::art::Picture Solid(uint32_t argb, int w = 8, int h = 8) {
    engine::art::Picture p;
    p.width = w;
    p.height = h;
    // Widened before multiplying, so a large picture's pixel count is not worked out in int.
    p.pixels.assign(static_cast<size_t>(w) * h, argb);
    return p;
}

// A test places cameras, sprites and images through the helpers, calls Draw once they are set, and
// reads colours with At. GoogleTest builds a new fixture for each test, so the engine, screen and
// canvas are never shared. The art registry is reached through a free function instead, and the
// constructor registers the same names each time.
class DrawTest : public ::testing::Test {
protected:
    DrawTest() {
        engine::art::Register("test/red", [] { return Solid(0xFFFF0000); });
        engine::art::Register("test/green", [] { return Solid(0xFF00FF00); });
        engine::art::Register("test/white", [] { return Solid(0xFFFFFFFF); });
    }

    // An orthographic camera as the 2D games have it: at z = −10 looking along +z, 5 units
    // above and below the centre.
    engine::Camera& OrthoCamera(engine::Color background = engine::Color::black,
                                const std::string& name = "Main Camera") {
        engine::GameObject& o = engine.CreateObject(name);
        o.transform().setPosition({0, 0, -10});
        auto& camera = o.AddComponent<engine::Camera>();
        camera.setOrthographic(true);
        camera.setOrthographicSize(5);
        camera.setBackgroundColor(background);
        return camera;
    }

    // The position and size are in world units, so the size drawn does not follow the picture's 8
    // × 8 pixels. Under OrthoCamera a 2 × 2 sprite is 192 output pixels wide, as 960 of them show
    // 10 units.
    engine::SpriteRenderer& Sprite(const std::string& picture, engine::Vector3 position,
                                   engine::Vector2 size = {2, 2}, int order = 0) {
        engine::GameObject& o = engine.CreateObject(picture);
        o.transform().setPosition(position);
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.setSprite({.name = picture, .size = size});
        r.setSortingOrder(order);
        return r;
    }

    // Made on first use, so a test without UI has no canvas, and all images of one test share the
    // same one.
    engine::Canvas& Canvas() {
        if (!canvas_) canvas_ = &engine::Canvas::Create(engine.activeScene());
        return *canvas_;
    }

    // A UI image centred on a reference pixel.
    engine::Image& UiImage(engine::Vector2 centre, engine::Vector2 size,
                           const std::string& picture = "",
                           engine::Color color = engine::Color::white) {
        engine::GameObject& o = Canvas().gameObject().CreateChild("Image");
        engine::RectTransform::Of(o).setSizeDelta(size);
        o.transform().setPosition({centre, 0});
        auto& image = o.AddComponent<engine::Image>();
        image.sprite = picture;
        image.color = color;
        return image;
    }

    // At reads the pixels of the latest Draw, so a change to the scene shows only after drawing
    // again.
    void Draw() { screen.Render(engine); }

    // The colour drawn at a reference-screen point (origin bottom-left).
    Rgb At(engine::Vector2 reference) const {
        // Scales reference points to output pixels: at 540 / 1080 = 0.5, the centre (540, 960)
        // reads pixel (270, 480). Fractions are cut off, so x = 541 reads column 270 as well. Keep
        // x below 1080 and y below 1920, since 1080 would give column 540, one past the last.
        const float sx = static_cast<float>(screen.width()) / engine.config().screenWidth;
        const float sy = static_cast<float>(screen.height()) / engine.config().screenHeight;
        const uint32_t p =
            screen.Pixel(static_cast<int>(reference.x * sx), static_cast<int>(reference.y * sy));
        // Shifts bind tighter than &, so each channel is moved down first and then masked; the
        // alpha byte is dropped.
        return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
    Rgb At(float x, float y) const { return At({x, y}); }
    Rgb Centre() const { return At(540, 960); }

    // Shares its name with the namespace. Before :: only namespaces and types are looked up, so
    // engine::Camera still means the namespace, while engine.CreateObject means this member.
    engine::Engine engine;
    engine::Offscreen screen;

private:
    // Not owned: it points at the canvas created in the scene active at the first call, and is
    // good only while that canvas exists.
    engine::Canvas* canvas_ = nullptr;
};
