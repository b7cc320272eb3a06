// The twelve blades of the catalogue: each its own blade shape, steel, guard and handle, so they
// tell apart at a glance in the shop. Painted blade up in 96 × 384 pixels: tip at the top, the
// guard at y ≈ 244, the handle below.
#include "engine/art/Art.h"
#include "engine/core/Math.h"
#include "games/knife/RoundArt.h"

#include <array>
#include <cmath>
#include <vector>

namespace roundart {
namespace {

using art::Canvas2D;
using art::Paint;
using art::Path;
using art::Point;
using art::Rgba;

// The shape sets the blade's outline and also the guard: Katana, Kunai, Fang and Cleaver get
// guards of their own, the others share the wide one.
enum class Shape { Classic, Dagger, Cleaver, Katana, Kunai, Scimitar, Saw, Flame, Crystal, Fang };
enum class Grip { Wrapped, Wood, Ring, Plain, Bone };

// Colours are 0xRRGGBB values for Hex. Even on a rainbow blade, light still colours the glow and
// dark the outline; only the fill ignores them.
struct BladeStyle {
    Shape shape;
    uint32_t light, dark;  // the blade's lit and shaded side
    uint32_t guard;
    uint32_t handle, handleDark;
    Grip grip;
    bool glow = false;     // a soft light around the blade
    bool rainbow = false;  // the blade runs through the colours
};

// Shop order; index 0 is the free knife.
constexpr std::array<BladeStyle, 12> kStyles{{
    {Shape::Classic, 0xf4f7fb, 0x9aa6b4, 0x3d4350, 0x7a4a26, 0x4e2c12, Grip::Wood},
    {Shape::Dagger, 0xe9eef5, 0x7f8a99, 0xc8963e, 0x2b2f3a, 0x15171d, Grip::Wrapped},
    {Shape::Cleaver, 0xdfe4ea, 0x6f7884, 0x22252b, 0x1f1f24, 0x0c0c10, Grip::Plain},
    {Shape::Katana, 0xffffff, 0xb4bcc8, 0xc9a227, 0x1c2a5a, 0x0d1533, Grip::Wrapped},
    {Shape::Kunai, 0x5d6470, 0x2a2e36, 0x2a2e36, 0xb23a3a, 0x6e1c1c, Grip::Ring},
    {Shape::Scimitar, 0xf1e9d8, 0xa99d85, 0xd4a017, 0x6b1f7a, 0x3a0d45, Grip::Wrapped},
    {Shape::Saw, 0xeaf2f5, 0x8c9ba3, 0xf2c230, 0x2f7a3a, 0x17451e, Grip::Plain},
    {Shape::Flame, 0xffd27a, 0xe2552b, 0x5a1a0a, 0x3a1a0a, 0x1e0c04, Grip::Wood, true},
    {Shape::Crystal, 0xd8fbff, 0x3fb7e8, 0x9fe6ff, 0x1b5f86, 0x0b3350, Grip::Plain, true},
    {Shape::Dagger, 0xfff1a8, 0xd19a12, 0xb8650a, 0xd8b13a, 0x8a6410, Grip::Wrapped, true},
    {Shape::Fang, 0xfffbea, 0xd8c9a0, 0x8a6a44, 0xe8dcc0, 0xa48e66, Grip::Bone},
    {Shape::Classic, 0xff6b5b, 0x9b5de5, 0x1f1f24, 0x1b2838, 0x0c121c, Grip::Wrapped, true, true},
}};

// Half of kBladeWidth: the grips, guards and symmetric blades are laid out around this line.
constexpr float kCx = 48;
constexpr float kGuardY = 236;  // the blade ends here; the guard starts

// Builds the outline in picture pixels, with y growing downwards. Every shape ends in a flat edge
// at kGuardY, where PaintGuard takes over; a new shape has to do the same or a gap shows above the
// guard.
Path BladePath(Shape shape) {
    Path p;
    switch (shape) {
        case Shape::Classic:
            p.MoveTo({30, 14}).QuadTo({74, 52}, {70, 124}).LineTo({70, kGuardY});
            p.LineTo({28, kGuardY}).LineTo({28, 60}).QuadTo({27, 30}, {30, 14}).Close();
            break;
        case Shape::Dagger:
            p.Polygon({{kCx, 6}, {68, 64}, {62, kGuardY}, {34, kGuardY}, {28, 64}});
            break;
        case Shape::Cleaver:
            p.MoveTo({16, 44}).LineTo({70, 34}).QuadTo({84, 34}, {84, 50});
            p.LineTo({84, kGuardY}).LineTo({16, kGuardY}).Close();
            break;
        // The two curves meet at the tip (64, 8), right of the centre line, which gives the blade
        // its bend; below y 130 both sides run straight down, 18 pixels apart.
        case Shape::Katana:
            p.MoveTo({39, kGuardY}).LineTo({39, 130}).CubicTo({39, 70}, {48, 34}, {64, 8});
            p.CubicTo({62, 46}, {57, 88}, {57, 130}).LineTo({57, kGuardY}).Close();
            break;
        case Shape::Kunai:
            p.MoveTo({kCx, 6}).CubicTo({80, 80}, {74, 160}, {54, kGuardY});
            p.LineTo({42, kGuardY}).CubicTo({22, 160}, {16, 80}, {kCx, 6}).Close();
            break;
        case Shape::Scimitar:
            p.MoveTo({28, kGuardY}).LineTo({28, 150}).CubicTo({28, 80}, {56, 34}, {86, 10});
            p.CubicTo({88, 64}, {78, 124}, {66, 164}).LineTo({66, kGuardY}).Close();
            break;
        case Shape::Saw: {
            std::vector<Point> pts{{30, 12}, {66, 40}};
            for (int i = 0; i < 12; ++i) {
                // Twelve teeth 15.5 pixels apart, each with its point at x 72 and its notch at x
                // 62, 8 pixels lower. The last point is at y 218.5 and its notch at 226.5, just
                // above the guard; more teeth or a wider step would run past it.
                const float y = 48 + static_cast<float>(i) * 15.5f;
                pts.push_back({72, y});
                pts.push_back({62, y + 8});
            }
            pts.push_back({68, kGuardY});
            pts.push_back({28, kGuardY});
            pts.push_back({28, 40});
            p.Polygon(pts);
            break;
        }
        case Shape::Flame: {
            std::vector<Point> right, left;
            for (int i = 0; i <= 20; ++i) {
                const float t = static_cast<float>(i) / 20;
                const float y = 8 + t * (kGuardY - 8);
                // Half the width at this height: it grows with the square root of t while two and
                // a half sine waves make the edge flicker. It is 4 at the top, about 16 at t =
                // 0.1, about 5.8 at t = 0.3 and 20 at the guard. The constant and root parts
                // outweigh the 7-pixel wave, so the two sides never cross.
                const float w = 4 + 16 * std::sqrt(t) + 7 * std::sin(t * 5 * engine::math::kPi);
                right.push_back({kCx + w, y});
                left.push_back({kCx - w + 2, y});
            }
            std::vector<Point> pts{{kCx + 2, 4}};
            pts.insert(pts.end(), right.begin(), right.end());
            // The left side is added in reverse, from the guard up, so the outline runs round the
            // blade once instead of crossing over itself.
            pts.insert(pts.end(), left.rbegin(), left.rend());
            p.Polygon(pts);
            break;
        }
        case Shape::Crystal:
            p.Polygon({{kCx, 4},
                       {70, 70},
                       {62, 120},
                       {72, 170},
                       {60, kGuardY},
                       {36, kGuardY},
                       {24, 170},
                       {34, 120},
                       {26, 70}});
            break;
        case Shape::Fang:
            p.MoveTo({62, 8}).CubicTo({76, 80}, {74, 170}, {68, kGuardY});
            p.LineTo({28, kGuardY}).CubicTo({26, 150}, {40, 70}, {62, 8}).Close();
            break;
    }
    return p;
}

// Paints the handle from y 256, where the 20-pixel guard ends. Ring and Bone have their own
// outline and end piece and return early; the other grips share one rounded handle and the pommel,
// and Plain adds no decoration to it.
void PaintGrip(Canvas2D& c, const BladeStyle& s) {
    const Rgba handle = Hex(s.handle), dark = Hex(s.handleDark);
    const float top = kGuardY + 20;
    switch (s.grip) {
        case Grip::Ring: {
            const art::RectF r{40, top, 16, 88};
            c.FillRoundedRect(r, 6, Paint::Linear({40, 0}, {56, 0}, handle, dark));
            // Five slanted wraps from y 264 to 336, inside the handle's end at 344. The ring below
            // is centred at y 360 and reaches 377, within the picture's 384.
            for (int i = 0; i < 5; ++i) {
                const float y = top + 8 + static_cast<float>(i) * 16;
                c.Line({40, y}, {56, y + 8}, 4, dark);
            }
            c.FillRing({kCx, top + 104}, 17, 10, Hex(s.guard));
            c.StrokeCircle({kCx, top + 104}, 17, 2, Hex(0x000000, 0.35f));
            return;
        }
        case Grip::Bone: {
            const Path bone = Path().RoundedRect({36, top, 24, 96}, 10);
            c.Fill(bone, Paint::Linear({36, 0}, {60, 0}, handle, dark));
            c.FillCircle({40, top + 100}, 10, handle);
            c.FillCircle({56, top + 100}, 10, dark);
            c.InnerHighlight(bone, Hex(0xffffff, 0.5f), 3);
            return;
        }
        default:
            break;
    }
    const Path grip = Path().RoundedRect({34, top, 28, 100}, 9);
    c.Fill(grip, Paint::Linear({34, 0}, {62, 0}, handle, dark));
    if (s.grip == Grip::Wrapped) {
        c.Save();
        // The wraps run from x 30 to 66 and down to y 360, past the handle's 34 to 62 and its end
        // at 356, so they are clipped to it. Restore lifts the clip again; otherwise the pommel,
        // which hangs below the handle, would be cut off.
        c.Clip(grip);
        for (int i = 0; i < 7; ++i) {
            const float y = top + 4 + static_cast<float>(i) * 15;
            // Each turn is a cross: a broad dark band falling to the right and a thin light one
            // rising over it.
            c.Line({30, y}, {66, y + 10}, 5, dark.Darker(0.2f));
            c.Line({30, y + 10}, {66, y}, 2, handle.Lighter(0.3f));
        }
        c.Restore();
    } else if (s.grip == Grip::Wood) {
        // Three grain lines, at x 41, 48 and 55, with two rivets painted over the middle one.
        for (int i = 0; i < 3; ++i) {
            const float x = 41 + static_cast<float>(i) * 7;
            c.Line({x, top + 8}, {x + 1, top + 92}, 2, dark.WithAlpha(0.7f));
        }
        for (float y : {top + 22, top + 72}) c.FillCircle({kCx, y}, 4, Hex(0xd9c6a0));
    }
    c.InnerHighlight(grip, Hex(0xffffff, 0.35f), 3);
    // The pommel.
    c.FillCircle({kCx, top + 106}, 11,
                 Paint::Radial({44, top + 102}, 14, Hex(s.guard).Lighter(0.4f), Hex(s.guard)));
}

// Every guard is centred on kCx and lies within the 20 pixels below kGuardY. Its outline is
// stroked after the fill, over the ends of the blade and the handle.
void PaintGuard(Canvas2D& c, const BladeStyle& s) {
    const Rgba guard = Hex(s.guard);
    Path g;
    switch (s.shape) {
        case Shape::Katana:
            g.Ellipse({kCx, kGuardY + 10}, 26, 9);
            break;
        case Shape::Kunai:
        case Shape::Fang:
            g.RoundedRect({32, kGuardY, 32, 20}, 6);
            break;
        case Shape::Cleaver:
            g.RoundedRect({30, kGuardY, 36, 20}, 4);
            break;
        default:
            g.RoundedRect({12, kGuardY, 72, 20}, 10);
            break;
    }
    c.Fill(g, Paint::Linear({0, kGuardY}, {0, kGuardY + 20}, guard.Lighter(0.35f),
                            guard.Darker(0.2f)));
    c.Stroke(g, 2, guard.Darker(0.45f));
    // Glow and Dagger together fit just one entry of kStyles, index 9; a second glowing dagger
    // would get the gems too.
    if (s.glow && s.shape == Shape::Dagger)  // the golden knife's gems
        for (float x : {24.0f, 72.0f}) c.FillCircle({x, kGuardY + 10}, 5, Hex(0xff3b5c));
}

// Paints from back to front: glow, fill, bevel, centre line, then the outline, which covers the
// rough edges of the layers beneath.
void PaintBlade(Canvas2D& c, const BladeStyle& s) {
    const Path blade = BladePath(s.shape);
    // The fill's gradient spans the blade's own bounds, so a narrow blade gets the full run from
    // light to dark just as a wide one does.
    const art::RectF box = blade.Bounds();
    const Rgba light = Hex(s.light), dark = Hex(s.dark);
    if (s.glow) c.Glow(blade, light.WithAlpha(0.7f), 10);
    if (s.rainbow) {
        // The rainbow runs from tip to guard, while the plain steel gradient runs across the blade
        // from left to right.
        c.Fill(blade, Paint::Linear({0, box.y}, {0, box.bottom()},
                                    {{0, Hex(0xffc83d)},
                                     {0.3f, Hex(0xff6b5b)},
                                     {0.6f, Hex(0x9b5de5)},
                                     {1, Hex(0x2f7cf6)}}));
    } else {
        c.Fill(blade, Paint::Linear({box.x, 0}, {box.right(), 0}, light, dark));
    }
    // A bevel: the light side's rim and a dark edge line.
    c.InnerShadow(blade, Hex(0xffffff, 0.65f), {4, 0}, 3);
    c.InnerShadow(blade, Hex(0x000000, 0.25f), {-3, 0}, 3);
    if (s.shape == Shape::Dagger || s.shape == Shape::Kunai || s.shape == Shape::Crystal)
        c.Line({kCx, 40}, {kCx, kGuardY - 10}, 3, dark.Darker(0.15f));  // the fuller
    // These heights are those of the crystal's side corners in BladePath; move them together.
    if (s.shape == Shape::Crystal)
        for (float y : {70.0f, 120.0f, 170.0f}) c.Line({30, y}, {66, y}, 2, Hex(0xffffff, 0.6f));
    c.Stroke(blade, 2, dark.Darker(0.35f));
}

// Paints one knife on a clear canvas. The order matters: the shadow lies under everything, and the
// guard comes last to cover the joint between blade and handle.
art::Picture PaintKnife(const BladeStyle& s) {
    Canvas2D c(kBladeWidth, kBladeHeight);
    // Blade and handle cast a single shadow from one joined outline, so no part throws a shadow on
    // another. The handle is only a plain box here, from y 236 to 366, whatever the grip.
    const Path silhouette = Path().Add(BladePath(s.shape)).RoundedRect({30, kGuardY, 36, 130}, 10);
    c.DropShadow(silhouette, {Hex(0x000000, 0.3f), {0, 3}, 5});
    PaintBlade(c, s);
    if (s.shape == Shape::Cleaver) {
        // The hanging hole goes right through.
        c.Save();
        // Erasing removes the shadow under the blade as well, so the background shows through the
        // hole. Restore brings back normal blending before the rim is stroked, or the rim would be
        // erased too.
        c.SetBlend(art::Blend::Erase);
        c.FillCircle({68, 62}, 7, Hex(0x000000));
        c.Restore();
        c.StrokeCircle({68, 62}, 7, 2, Hex(s.dark).Darker(0.35f));
    }
    PaintGrip(c, s);
    PaintGuard(c, s);
    return c.ToPicture();
}

}  // namespace

std::string BladeName(int index) {
    std::string name = "knife/blade_";
    name += std::to_string(index);
    return name;
}

// A style's place in kStyles is its name: entry 0 becomes "knife/blade_0" and entry 11
// "knife/blade_11". Reordering the table therefore changes which knife each name shows.
void RegisterBladeArt() {
    for (size_t i = 0; i < kStyles.size(); ++i) {
        const BladeStyle style = kStyles[i];
        // Nothing is painted here: the painter carries its own copy of the style and does the work
        // when it is called.
        art::Register(BladeName(static_cast<int>(i)), [style] { return PaintKnife(style); });
    }
}

}  // namespace roundart
