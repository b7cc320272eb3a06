// The character: a round little friend with big eyes, in the colours and headwear of its skin
// (176 × 176, shown 0.92 units wide), and the closed-eye overlay of its blink. Every skin keeps
// the eyes in the same place, so one blink picture serves them all.
#include "engine/art/Art.h"
#include "games/keeper/KeeperArt.h"
#include "games/keeper/KeeperArtKit.h"
#include "games/keeper/KeeperSkins.h"

#include <string>
#include <vector>

namespace keeper::art {

namespace {

// The body disc spans x 26 to 150 and y 34 to 158. That leaves 34 rows above it for headwear and
// 18 below for the shadow, which is dropped by 6.
constexpr Point kO{88, 96};
constexpr float kR = 62;
// Skin paints the eyes at these points and Blink the lids, so moving them here moves both. They
// sit 22 pixels either side of the body's centre line, x 88.
constexpr Point kEyes[] = {{66, 90}, {110, 90}};

// Painted before the body, so each piece starts a little inside the disc and the body hides its
// root. A shape that stopped above the disc's edge would seem to float. The colour `dark` is the
// skin's lower body colour, which ties ears and antenna to the body.
void Headwear(Canvas2D& c, Accessory a, uint32_t dark) {
    switch (a) {
        case Accessory::none:
            return;
        case Accessory::sprout:
            c.Line({88, 36}, {88, 18}, 5, Hex(0x2e7d32));
            c.FillEllipse({76, 16}, 13, 7, Hex(0x7bc950));
            c.FillEllipse({100, 14}, 13, 7, Hex(0x7bc950));
            return;
        case Accessory::ears:
            // The side mirrors each x about the centre line: 54 out gives 34 on the left and 142
            // on the right.
            for (float side : {-1.0f, 1.0f}) {
                const std::vector<Point> ear{
                    {88 + side * 24, 44}, {88 + side * 54, 18}, {88 + side * 54, 58}};
                c.FillPolygon(ear, Hex(dark));
                // The pink inner triangle stops 5 pixels short of the ear's outer edge, 49 against
                // 54, which leaves a dark rim.
                c.FillPolygon(
                    std::vector<Point>{
                        {88 + side * 32, 44}, {88 + side * 49, 28}, {88 + side * 49, 52}},
                    Hex(0xffc2d9));
            }
            return;
        case Accessory::antenna:
            c.Line({88, 36}, {96, 12}, 4, Hex(dark));
            c.FillCircle({97, 11}, 8, Hex(0xffc83d));
            return;
        case Accessory::crown: {
            const std::vector<Point> crown{{58, 46},  {60, 18},  {74, 32}, {88, 12},
                                           {102, 32}, {116, 18}, {118, 46}};
            // The gradient runs over the crown's own height, from its tallest point at y 12 to its
            // base at y 46. At that base the disc is about 36 pixels wide on either side of x 88,
            // so it covers the corners at 58 and 118.
            c.FillPolygon(crown, Vertical(12, 46, Hex(0xfff1a8), Hex(0xffb000)));
            c.Polyline(crown, 3, Hex(0xb8650a));
            c.FillCircle({88, 30}, 5, Hex(0xff6b5b));
            return;
        }
        case Accessory::horns:
            for (float side : {-1.0f, 1.0f})
                c.FillPolygon(
                    std::vector<Point>{
                        {88 + side * 22, 44}, {88 + side * 46, 12}, {88 + side * 42, 52}},
                    Hex(0xfff4d6));
            return;
    }
}

// Layers go from back to front: headwear, shadow, body, then face. The shadow comes after the
// headwear, so it also darkens the part next to the body.
Picture Skin(const SkinLook& s) {
    Canvas2D c(176, 176);
    const Path body = Path().Circle(kO, kR);
    Headwear(c, s.accessory, s.bottom);
    c.DropShadow(body, {Hex(0x000000, 0.35f), {0, 6}, 10});
    // The light's centre lies up and left of the body's centre, which makes the disc look round.
    c.Fill(body, Paint::Radial({74, 74}, 80, Hex(s.top), Hex(s.bottom)));
    c.Stroke(body, 4, Hex(0x1b2838, 0.55f));
    c.InnerHighlight(body, Hex(0xffffff, 0.45f), 7);
    for (Point e : kEyes) {
        c.FillEllipse(e, 14, 17, Hex(0xffffff));
        // Pupil and glint are shifted alike in both eyes, so the two look the same way; mirrored
        // shifts would make it squint.
        c.FillCircle({e.x + 2, e.y + 3}, 8, Hex(0x1f1f24));
        c.FillCircle({e.x + 5, e.y - 1}, 3, Hex(0xffffff));
    }
    c.FillEllipse({52, 114}, 9, 6, Hex(0xff6b5b, 0.45f));
    c.FillEllipse({124, 114}, 9, 6, Hex(0xff6b5b, 0.45f));
    // Angles grow clockwise from the right as y runs downwards, so 20 to 160 passes through the
    // bottom and gives a smile.
    c.StrokeArc({88, 112}, 12, 20, 160, 4, Hex(0x1f1f24));
    return c.ToPicture();
}

// Lids over both eyes with a lash line: laid over any skin, the eyes read as closed.
Picture Blink() {
    // The canvas has the size of a skin's, so the overlay lines up when it is shown at the same
    // place and size.
    Canvas2D c(176, 176);
    for (Point e : kEyes) {
        // Each lid is 2 pixels larger than the white of the eye in both radii, 16 × 19 over 14 ×
        // 17, so no white rim shows around it.
        c.FillEllipse(e, 16, 19, Vertical(e.y - 19, e.y + 19, Hex(0xf3f3f7), Hex(0xd8d8e2)));
        c.StrokeArc({e.x, e.y - 4}, 12, 20, 160, 4, Hex(0x1f1f24));
    }
    return c.ToPicture();
}

}  // namespace

// The index is the skin's place in Skins(), so reordering that list changes which picture a name
// stands for.
std::string SkinName(int index) {
    return "keeper/skin_" + std::to_string(index);
}

void RegisterCharacterArt() {
    const auto skins = Skins();
    for (size_t i = 0; i < skins.size(); ++i) {
        // Each painter captures its own copy of the look, as the local list is gone once this
        // function returns.
        const SkinLook look = skins[i];
        engine::art::Register(SkinName(static_cast<int>(i)), [look] { return Skin(look); });
    }
    engine::art::Register(kBlink, Blink);
}

}  // namespace keeper::art
