// The world pieces, painted at the size they show at (192 canvas pixels a world unit): bright
// toy shapes with a darker rim and a lit top, so they read against every sky.
#include "games/keeper/KeeperArt.h"

#include "engine/art/Art.h"
#include "engine/art/Canvas2D.h"
#include "engine/core/Math.h"
#include "games/keeper/KeeperArtKit.h"

#include <cmath>
#include <vector>

namespace keeper::art {

namespace {

// Colours are 0xRRGGBB: light starts the fill at the top or the lit spot, base ends it, dark draws
// the rim.
struct Tone {
    uint32_t light, base, dark;
};
constexpr Tone kTones[] = {
    {0xff9d8f, 0xff6b5b, 0xc0392b},  // coral
    {0x8fc9f5, 0x5aa9e6, 0x2f6fb0},  // sky
    {0xffe08a, 0xffc83d, 0xb8650a},  // gold
};

// Layers go from back to front: shadow, fill, rim, highlight, gloss. The box spans y 8 to 84,
// leaving 12 pixels below against 8 above for the shadow, which drops by 4.
Picture Square(const Tone& t) {
    Canvas2D c(96, 96);
    const Path box = Path().RoundedRect({10, 8, 76, 76}, 14);
    c.DropShadow(box, {Hex(0x000000, 0.3f), {0, 4}, 6});
    c.Fill(box, Vertical(8, 84, Hex(t.light), Hex(t.base)));
    c.Stroke(box, 4, Hex(t.dark));
    c.InnerHighlight(box, Hex(0xffffff, 0.5f), 5);
    c.FillRoundedRect({22, 18, 24, 10}, 5, Hex(0xffffff, 0.55f));
    return c.ToPicture();
}

// Radius 38 round (48, 46) gives the ball the square's bounds, x 10 to 86 and y 8 to 84. The
// gradient's centre lies up and left of the ball's, so the light seems to come from there.
Picture Ball(const Tone& t) {
    Canvas2D c(96, 96);
    const Path ball = Path().Circle({48, 46}, 38);
    c.DropShadow(ball, {Hex(0x000000, 0.3f), {0, 4}, 6});
    c.Fill(ball, Paint::Radial({38, 34}, 48, Hex(t.light), Hex(t.base)));
    c.Stroke(ball, 4, Hex(t.dark));
    c.FillEllipse({34, 30}, 10, 6, Hex(0xffffff, 0.6f));
    return c.ToPicture();
}

Picture StickPiece(uint32_t light, uint32_t dark) {
    Canvas2D c(58, 58);
    const Path box = Path().RoundedRect({5, 4, 48, 48}, 10);
    c.Fill(box, Vertical(4, 52, Hex(light), Hex(dark)));
    c.Stroke(box, 3, Hex(0x1b2838, 0.55f));
    c.InnerHighlight(box, Hex(0xffffff, 0.5f), 4);
    return c.ToPicture();
}

Picture LongBar(uint32_t light, uint32_t dark) {
    Canvas2D c(262, 46);
    const Path bar = Path().RoundedRect({6, 6, 250, 32}, 16);
    c.DropShadow(bar, {Hex(0x000000, 0.3f), {0, 3}, 5});
    c.Fill(bar, Vertical(6, 38, Hex(light), Hex(dark)));
    c.Stroke(bar, 3, Hex(0x1b2838, 0.5f));
    // Five slanted stripes 45 pixels apart; the last runs from x 220 to 240, still short of the
    // bar's right end at 256.
    for (int i = 0; i < 5; ++i)
        c.Line({40.0f + static_cast<float>(i) * 45, 32}, {60.0f + static_cast<float>(i) * 45, 12},
               6, Hex(0xffffff, 0.25f));
    c.InnerHighlight(bar, Hex(0xffffff, 0.45f), 4);
    return c.ToPicture();
}

Picture RotatorHub() {
    Canvas2D c(78, 78);
    const Path hub = Path().Circle({39, 39}, 32);
    c.Fill(hub, Paint::Radial({32, 30}, 40, Hex(0xd8c4ff), Hex(0x7e4fd0)));
    c.Stroke(hub, 4, Hex(0x3f2a80));
    c.FillCircle({39, 39}, 10, Hex(0x3f2a80));
    c.FillCircle({36, 36}, 4, Hex(0xffffff, 0.7f));
    return c.ToPicture();
}

Picture RotatorArm() {
    Canvas2D c(134, 38);
    const Path arm = Path().RoundedRect({4, 5, 126, 28}, 14);
    c.Fill(arm, Vertical(5, 33, Hex(0xb99cff), Hex(0x6a3fd0)));
    c.Stroke(arm, 3, Hex(0x3f2a80));
    c.InnerHighlight(arm, Hex(0xffffff, 0.45f), 4);
    return c.ToPicture();
}

// Points along +x: the arrow's code turns it to face the character.
Picture ArrowPicture() {
    Canvas2D c(116, 38);
    const Path head = Path().Polygon({{116, 19}, {84, 3}, {90, 19}, {84, 35}});
    // The shaft runs to x 92, 2 pixels past the head's notch at 90, and the head is drawn over it,
    // so no gap shows at the joint.
    c.Line({14, 19}, {92, 19}, 8, Hex(0xffffff));
    c.Fill(head, Hex(0xffffff));
    c.Stroke(head, 2, Hex(0x1b2838, 0.4f));
    for (float x : {6.0f, 18.0f})
        c.FillPolygon(std::vector<Point>{{x, 3}, {x + 16, 19}, {x, 35}, {x + 8, 19}},
                      Hex(0xffffff, 0.85f));
    return c.ToPicture();
}

Picture StarPicture() {
    Canvas2D c(96, 96);
    const Path star = Path().Star({48, 50}, 40, 18, 5);
    c.Glow(star, Hex(0xffe08a, 0.8f), 10);
    c.Fill(star, Paint::Radial({42, 40}, 46, Hex(0xfff6c0), Hex(0xffb000)));
    c.Stroke(star, 3, Hex(0xb8650a));
    c.FillCircle({40, 40}, 5, Hex(0xffffff, 0.8f));
    return c.ToPicture();
}

// The ring and its glow at a step of its growth: the 96-pixel ring's strokes scaled with it,
// its alpha that of the step.
Picture ShockRing(int step) {
    const int size = ShockRingSize(step);
    // f scales the 96-pixel design: a size of 240 gives f 2.5, a radius of 100 and a stroke of 15.
    // The centre o is half the size, a whole pixel because sizes are even.
    const float f = static_cast<float>(size) / 96, o = 0.5f * static_cast<float>(size);
    Canvas2D c(size, size);
    c.StrokeCircle({o, o}, 40 * f, 6 * f, Hex(0xffffff, 0.9f));
    c.Glow(Path().Ring({o, o}, 43 * f, 37 * f), Hex(0xfff4d6, 0.6f), 6 * f);
    Picture p = c.ToPicture();
    // Step must not pass kShockRingSteps, or the difference turns negative and wraps to a huge
    // factor.
    const auto keep = static_cast<uint32_t>(kShockRingSteps - step);
    for (uint32_t& px : p.pixels) {
        // Alpha sits in the top byte and is scaled by keep / kShockRingSteps; adding half the
        // divisor rounds to nearest. Step 0 keeps alpha exactly, and halfway 200 becomes 100.
        const uint32_t a = ((px >> 24) * keep + kShockRingSteps / 2) / kShockRingSteps;
        px = a << 24 | (px & 0xffffffu);
    }
    return p;
}

// "+1" drawn as shapes (pictures carry no text): a plus and a one, cream with a dark rim.
Picture PlusOne() {
    Canvas2D c(96, 62);
    const Path plus =
        Path().RoundedRect({10, 26, 36, 10}, 4).Add(Path().RoundedRect({23, 13, 10, 36}, 4));
    const Path one = Path()
                         .MoveTo({58, 18})
                         .LineTo({70, 8})
                         .LineTo({78, 8})
                         .LineTo({78, 52})
                         .LineTo({68, 52})
                         .LineTo({68, 22})
                         .LineTo({62, 26})
                         .Close();
    for (const Path* p : {&plus, &one}) {
        // The stroke comes first here, so the fill hides its inner half and the bar outlines where
        // the plus crosses.
        c.Stroke(*p, 6, Hex(0x5a3300));
        c.Fill(*p, Vertical(8, 52, Hex(0xfff4d6), Hex(0xffc83d)));
    }
    return c.ToPicture();
}

// Paints the full picture again and scales its alpha by level / kPlusOneLevels, rounded as in
// ShockRing; a higher level is more solid.
Picture PlusOneFaded(int level) {
    Picture p = PlusOne();
    for (uint32_t& px : p.pixels) {
        const uint32_t a =
            ((px >> 24) * static_cast<uint32_t>(level) + kPlusOneLevels / 2) / kPlusOneLevels;
        px = a << 24 | (px & 0xffffffu);
    }
    return p;
}

Picture Ring() {
    Canvas2D c(230, 230);
    const Point o{115, 115};
    c.Glow(Path().Ring(o, 104, 84), Hex(0xfff4d6, 0.7f), 12);
    c.FillRing(o, 102, 86, Paint::Radial({95, 90}, 120, Hex(0xfff6c0), Hex(0xffc83d)));
    c.StrokeCircle(o, 102, 3, Hex(0xb8650a));
    c.StrokeCircle(o, 86, 3, Hex(0xb8650a));
    // Eight studs, 45 degrees apart, at radius 94, the middle of the band from 86 to 102.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45 * engine::math::kDeg2Rad;
        c.FillCircle({o.x + 94 * std::cos(a), o.y + 94 * std::sin(a)}, 4, Hex(0xffffff, 0.8f));
    }
    c.FillCircle(o, 84, Hex(0xffffff, 0.08f));
    return c.ToPicture();
}

Picture Halo() {
    Canvas2D c(250, 250);
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30 * engine::math::kDeg2Rad;
        // Every third dot is larger, at 0, 90, 180 and 270 degrees, which makes the halo's turning
        // easier to see.
        const float r = i % 3 == 0 ? 9.0f : 5.0f;
        c.FillCircle({125 + 108 * std::cos(a), 125 + 108 * std::sin(a)}, r, Hex(0xffffff, 0.7f));
    }
    c.StrokeCircle({125, 125}, 96, 2, Hex(0xffffff, 0.25f));
    return c.ToPicture();
}

Picture HitBurst() {
    Canvas2D c(300, 300);
    const Path burst = Path().Star({150, 150}, 140, 70, 12);
    c.Glow(burst, Hex(0xff6b5b, 0.7f), 16);
    c.Fill(burst, Paint::Radial({150, 150}, 140, Hex(0xfff4d6), Hex(0xff6b5b)));
    return c.ToPicture();
}

// The specks in the sky's fading band, white at half alpha, tinted with its bottom colour.
Picture SkyDot(int size) {
    Canvas2D c(size, size);
    const float r = 0.5f * static_cast<float>(size);
    c.FillCircle({r, r}, r, Hex(0xffffff, 0.5f));
    return c.ToPicture();
}

Picture Planet() {
    Canvas2D c(480, 480);
    const Point o{240, 240};
    const Path body = Path().Circle(o, 200);
    c.Glow(body, Hex(0xfff4d6, 0.35f), 30);
    c.Fill(body, Paint::Radial({190, 180}, 260, Hex(0xffe0b8), Hex(0xd9825b)));
    c.Save();
    c.Clip(body);
    c.FillEllipse({300, 300}, 70, 40, Hex(0xb8603a, 0.5f));
    c.FillEllipse({170, 330}, 40, 24, Hex(0xb8603a, 0.4f));
    c.FillEllipse({200, 150}, 30, 18, Hex(0xb8603a, 0.35f));
    // Lifts the clip to the body before the ring is drawn: its ellipse reaches 236 pixels from the
    // centre, past the body's 200, and would be cut off.
    c.Restore();
    c.InnerShadow(body, Hex(0x000000, 0.3f), {-10, -14}, 24);
    c.Stroke(Path().Ellipse(o, 236, 56), 10, Hex(0xfff4d6, 0.55f));
    return c.ToPicture();
}

Picture Flash() {
    return engine::art::ui::Plain(16, 16, Hex(0xffffff));
}

}  // namespace

// Registration below uses these name functions; code that looks a picture up must build the same
// string.
std::string ShockRingName(int step) {
    return "keeper/shock_ring_" + std::to_string(step);
}
int ShockRingSize(int step) {
    // Grows linearly from 1 towards 4 times 96 pixels: step 0 gives 96, a step halfway 2 * 48 *
    // 2.5 = 240. Rounding the half size and doubling it keeps the result even.
    const float grown = 1 + 3 * static_cast<float>(step) / kShockRingSteps;
    return 2 * static_cast<int>(std::lround(48 * grown));
}
std::string PlusOneName(int level) {
    // The top level has the plain name, since it is the unfaded picture; lower ones get a suffix
    // such as _1.
    return level >= kPlusOneLevels ? kPlusOne : std::string(kPlusOne) + "_" + std::to_string(level);
}
std::string SquareName(int look) {
    return "keeper/square_" + std::to_string(look);
}
std::string CircleName(int look) {
    return "keeper/circle_" + std::to_string(look);
}
std::string StickName(int look) {
    return "keeper/stick_" + std::to_string(look);
}
std::string LongName(int look) {
    return "keeper/long_" + std::to_string(look);
}

void RegisterKeeperArt() {
    // The lambda copies i, so it still has its own look number if it runs after the loop.
    // kSquareLooks may not exceed the three tones.
    for (int i = 0; i < kSquareLooks; ++i)
        engine::art::Register(SquareName(i), [i] { return Square(kTones[i]); });
    // Shifted by one tone, so look 0 is a coral square but a sky ball; % 3 wraps the last look
    // round to coral and must match the size of kTones.
    for (int i = 0; i < kCircleLooks; ++i)
        engine::art::Register(CircleName(i), [i] { return Ball(kTones[(i + 1) % 3]); });
    engine::art::Register(StickName(0), [] { return StickPiece(0xa8e063, 0x4caf50); });
    engine::art::Register(StickName(1), [] { return StickPiece(0x8fd3ff, 0x2f7cf6); });
    engine::art::Register(LongName(0), [] { return LongBar(0xffb3c7, 0xe0457b); });
    engine::art::Register(LongName(1), [] { return LongBar(0x9ff0e8, 0x2bb8a0); });
    engine::art::Register(kRotatorHub, RotatorHub);
    engine::art::Register(kRotatorArm, RotatorArm);
    engine::art::Register(kArrow, ArrowPicture);
    engine::art::Register(kStar, StarPicture);
    // The last step is kShockRingSteps - 1, so no fully clear ring is registered.
    for (int step = 0; step < kShockRingSteps; ++step)
        engine::art::Register(ShockRingName(step), [step] { return ShockRing(step); });
    engine::art::Register(kPlusOne, PlusOne);
    // Level 0 would be fully clear and the top level is kPlusOne itself, so the loop covers the
    // levels between.
    for (int level = 1; level < kPlusOneLevels; ++level)
        engine::art::Register(PlusOneName(level), [level] { return PlusOneFaded(level); });
    engine::art::Register(kRing, Ring);
    engine::art::Register(kHalo, Halo);
    engine::art::Register(kHitBurst, HitBurst);
    engine::art::Register(kSkyDotBig, [] { return SkyDot(kSkyDotBigSize); });
    engine::art::Register(kSkyDotSmall, [] { return SkyDot(kSkyDotSmallSize); });
    engine::art::Register(kPlanet, Planet);
    engine::art::Register(kFlash, Flash);
    RegisterCharacterArt();
    RegisterIconArt();
}

}  // namespace keeper::art
