#include "games/snowball/ArenaArt.h"

#include "engine/art/Art.h"
#include "engine/art/Canvas2D.h"
#include "engine/art/Path.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace art = engine::art;

namespace {

// A small integer hash: painters run on worker threads, so no shared random generator.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

float Unit(uint32_t seed) {
    return static_cast<float>(Hash(seed) & 0xffffff) / static_cast<float>(0xffffff);
}

// Packed snow: a cool white with wide soft blue hollows. Nothing sharp: the floor is a few
// big triangles, mapped without perspective, and only soft shading hides that.
art::Picture Snow() {
    constexpr int kSize = 256;
    art::Canvas2D c(kSize, kSize);
    c.FillRect({0, 0, kSize, kSize}, art::Rgba::Hex(0xffffff));
    for (uint32_t i = 0; i < 14; ++i) {
        const art::Point at{Unit(i * 3 + 1) * kSize, Unit(i * 3 + 2) * kSize};
        const float r = 40 + Unit(i * 3 + 3) * 60;
        c.Fill(art::Path().Circle(at, r), art::Paint::Radial(at, r, art::Rgba::Hex(0xcfe4f5, 0.6f),
                                                             art::Rgba::Hex(0xcfe4f5, 0)));
    }
    return c.ToPicture();
}

// The stick's base: a frosted glass disc with a mint rim and four arrows.
art::Picture StickBase() {
    constexpr float kSize = 360, kMid = kSize / 2;
    art::Canvas2D c(static_cast<int>(kSize), static_cast<int>(kSize));
    const art::Path disc = art::Path().Circle({kMid, kMid}, 160);
    c.DropShadow(disc, {art::Rgba::Hex(0x0b3a66, 0.35f), {0, 8}, 14});
    c.Fill(disc, art::Paint::Radial({kMid, kMid - 30}, 190, art::Rgba::Hex(0xffffff, 0.42f),
                                    art::Rgba::Hex(0xcfe8f5, 0.22f)));
    c.StrokeCircle({kMid, kMid}, 156, 8, art::Rgba::Hex(0x4ecdc4, 0.9f));
    c.StrokeCircle({kMid, kMid}, 96, 3, art::Rgba::Hex(0xffffff, 0.35f));
    for (int k = 0; k < 4; ++k) {
        c.Save();
        c.RotateAbout({kMid, kMid}, 90.0f * static_cast<float>(k));
        const std::array<art::Point, 3> arrow{art::Point{kMid, kMid - 138},
                                              art::Point{kMid - 18, kMid - 112},
                                              art::Point{kMid + 18, kMid - 112}};
        c.FillPolygon(arrow, art::Rgba::Hex(0xffffff, 0.8f));
        c.Restore();
    }
    return c.ToPicture();
}

// The knob: a glossy mint ball.
art::Picture StickKnob() {
    constexpr float kSize = 160, kMid = kSize / 2;
    art::Canvas2D c(static_cast<int>(kSize), static_cast<int>(kSize));
    const art::Path knob = art::Path().Circle({kMid, kMid - 4}, 64);
    c.DropShadow(knob, {art::Rgba::Hex(0x000000, 0.35f), {0, 8}, 12});
    c.Fill(knob, art::Paint::Radial({kMid - 18, kMid - 30}, 90, art::Rgba::Hex(0x9ff0e8),
                                    art::Rgba::Hex(0x2aa198)));
    c.StrokeCircle({kMid, kMid - 4}, 63, 3, art::Rgba::Hex(0x1b7f77));
    c.InnerHighlight(knob, art::Rgba::Hex(0xffffff, 0.6f), 6);
    c.FillEllipse({kMid - 16, kMid - 34}, 22, 12, art::Rgba::Hex(0xffffff, 0.55f));
    return c.ToPicture();
}

// The floor's own light, by material name. The sun leaves a face turned straight up at 0.89 of
// its colour, which greys fresh snow; a little emission lifts the snow back to a cool white and
// the drifts to full white, a shade brighter, so the patches still read; the glassy patches get
// half as much and stay pale blue ice. The ice bands and slab sides get none: they stay darker
// than the snow and the drop-off at the edge shows. Characters and balls keep the sun's shading
// alone.
struct Glow {
    std::string_view material;
    float amount;
};
constexpr std::array<Glow, 3> kGlows{Glow{"snowball/snow", 0.12f}, Glow{"snowball/drift", 0.12f},
                                     Glow{"snowball/glaze", 0.06f}};

engine::Color GlowOf(std::string_view material) {
    for (const Glow& g : kGlows)
        if (g.material == material) return {g.amount, g.amount, g.amount, 1};
    return engine::Color::black;
}

}  // namespace

void arena_art::Register() {
    art::Register(kSnow, Snow);
    art::Register(kStickBase, StickBase);
    art::Register(kStickKnob, StickKnob);
}

std::shared_ptr<engine::Material> arena_art::Make(const char* name, engine::Color color,
                                                  const char* texture, bool transparent) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    m->color = color;
    m->mainTexture = texture;
    m->transparent = transparent;
    m->emission = GlowOf(name);
    return m;
}

engine::Color arena_art::Coat(int index) {
    // The player in the game's mint; the bots in bright coats that stand out on snow.
    static constexpr std::array<uint32_t, 11> kCoats{0x2ec4b6, 0xff6b5b, 0xffb627, 0x9b5de5,
                                                     0x2f7cf6, 0xf15bb5, 0x7bc950, 0xff8c42,
                                                     0x5aa9e6, 0xe63946, 0x8d6e63};
    return engine::Color::Hex(kCoats[static_cast<size_t>(index) % kCoats.size()]);
}

engine::Color arena_art::Shade(engine::Color c, float t) {
    return t >= 0 ? engine::Color::Lerp(c, engine::Color::white, t)
                  : engine::Color::Lerp(c, engine::Color::black, -t);
}
