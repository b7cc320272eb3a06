// The round's other pictures: the apple, the background, the HUD's stage icons and knife
// icons, the continue offer's timer and buttons, the boss banners and the game-over pieces.
// Pictures tinted by the scene (stage icons, knife icons) are painted white.
#include "engine/art/Art.h"
#include "engine/art/UiArt.h"
#include "games/knife/RoundArt.h"

#include <cmath>
#include <vector>

namespace roundart {
namespace {

using art::Canvas2D;
using art::Paint;
using art::Path;
using art::Point;
using art::Rgba;
namespace ui = art::ui;

// 128 × 256: the apple in the lower half (its centre at y 192), stem and leaf reaching up.
art::Picture AppleArt() {
    // The outline is symmetrical about x 64: it starts at the dip under the stem, runs down the
    // right side and comes back up the left with mirrored control points (x 92 on the right
    // answers 36 on the left). Move a point on one side and its twin must move too.
    Canvas2D c(128, 256);
    Path apple;
    apple.MoveTo({64, 146}).CubicTo({92, 128}, {124, 150}, {118, 196});
    apple.CubicTo({112, 236}, {84, 250}, {64, 240}).CubicTo({44, 250}, {16, 236}, {10, 196});
    apple.CubicTo({4, 150}, {36, 128}, {64, 146}).Close();
    c.DropShadow(apple, {Hex(0x000000, 0.35f), {0, 4}, 6});
    // The stem's foot at y 150 lies 4 px below the dip at y 146, so the stem has to be drawn
    // before the body, whose fill then covers the foot.
    c.Line({64, 150}, {70, 112}, 7, Hex(0x6b3a14));
    Path leaf;
    leaf.MoveTo({70, 122}).QuadTo({92, 96}, {112, 108}).QuadTo({94, 134}, {70, 122}).Close();
    c.Fill(leaf, Paint::Linear({70, 100}, {110, 130}, Hex(0x9be068), Hex(0x3f8f2a)));
    // The gradient's centre sits up and left of the apple's own centre, so the light seems to come
    // from there; the white ellipse below is the gleam on the same side.
    c.Fill(apple, Paint::Radial({44, 172}, 90,
                                {{0, Hex(0xff8a7a)}, {0.5f, Hex(0xe8303a)}, {1, Hex(0x9a1420)}}));
    c.FillEllipse({40, 172}, 10, 16, Hex(0xffffff, 0.55f));
    c.Stroke(apple, 3, Hex(0x7a0e18));
    return c.ToPicture();
}

art::Picture Background() {
    Canvas2D c(1080, 1920);
    c.FillRect({0, 0, 1080, 1920}, Vertical(0, 1920, Hex(0x2a3f5f), Hex(0x121c2a)));
    // A warm light behind the disc (its centre 1.1 units, 211 px, above the middle).
    const Point light{540, 749};
    // The outer stop is the same yellow with no opacity, so the glow fades out without a visible
    // rim.
    c.FillCircle(light, 720, Paint::Radial(light, 720, Hex(0xffc83d, 0.22f), Hex(0xffc83d, 0)));
    // Faint rays from it.
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees make the full turn, and each ray takes 9 of them, leaving
        // a gap of 13.5: ray 3 runs from 67.5 to 76.5. The radius of 1500 passes the farthest
        // corners, about 1290 px from the light.
        const float a = static_cast<float>(i) * 22.5f;
        c.Fill(Path().Sector(light, 1500, 0, a, a + 9), Hex(0xffffff, 0.025f));
    }
    // A wooden floor at the bottom where the knives wait.
    c.FillRect({0, 1560, 1080, 360},
               Vertical(1560, 1920, Hex(0x3a2616, 0.0f), Hex(0x3a2616, 0.7f)));
    // The seams between the boards lie at y 1640, 1700, 1760, 1820 and 1880, which leaves 40 px
    // under the last one.
    for (int i = 0; i < 5; ++i) {
        const float y = 1640 + static_cast<float>(i) * 60;
        c.Line({0, y}, {1080, y}, 3, Hex(0x000000, 0.15f));
    }
    return c.ToPicture();
}

art::Picture StageDot() {
    Canvas2D c(64, 64);
    // A diamond with its points 26 px from the centre; the 6 px left around it give the shadow
    // room.
    const Path dot = Path().Polygon({{32, 6}, {58, 32}, {32, 58}, {6, 32}});
    c.DropShadow(dot, {Hex(0x000000, 0.3f), {0, 3}, 4});
    c.Fill(dot, Hex(0xffffff));
    c.InnerShadow(dot, Hex(0x000000, 0.2f), {0, -4}, 3);
    return c.ToPicture();
}

// A disc with two crossed blades over it: the boss level.
art::Picture StageBoss() {
    Canvas2D c(96, 96);
    const Path disc = Path().Circle({48, 50}, 34);
    c.DropShadow(disc, {Hex(0x000000, 0.3f), {0, 3}, 4});
    c.Fill(disc, Hex(0xffffff));
    c.FillCircle({48, 50}, 20, Hex(0xdddddd));
    // Both wide strokes go down before the two narrow ones. Drawn blade by blade, the second
    // blade's wide stroke would cut the first one's dark middle line where they cross.
    c.Line({20, 20}, {76, 80}, 8, Hex(0xf0f0f0));
    c.Line({76, 20}, {20, 80}, 8, Hex(0xf0f0f0));
    c.Line({20, 20}, {76, 80}, 3, Hex(0xb0b0b0));
    c.Line({76, 20}, {20, 80}, 3, Hex(0xb0b0b0));
    return c.ToPicture();
}

// A knife silhouette, point up, for the counter.
art::Picture CounterKnife() {
    Canvas2D c(40, 120);
    Path blade;
    // The left edge is straight at x 12 while the right one curves, so the knife reads as
    // single-edged. Blade, guard and handle meet exactly at y 72 and y 80; change one and the next
    // must follow, or a gap shows.
    blade.MoveTo({14, 6})
        .QuadTo({32, 24}, {30, 52})
        .LineTo({30, 72})
        .LineTo({12, 72})
        .LineTo({12, 22})
        .Close();
    c.Fill(blade, Hex(0xffffff));
    c.FillRoundedRect({6, 72, 28, 8}, 4, Hex(0xffffff));
    c.FillRoundedRect({14, 80, 12, 36}, 5, Hex(0xffffff));
    return c.ToPicture();
}

// The dark dial under the timer. Its groove, the ring between radius 168 and 200, is where
// TimerFill's ring goes.
art::Picture TimerTrack() {
    Canvas2D c(420, 420);
    c.FillCircle({210, 210}, 200, Hex(0x1b2838, 0.85f));
    c.FillRing({210, 210}, 200, 168, Hex(0x000000, 0.35f));
    return c.ToPicture();
}

// The canvas size and centre are those of TimerTrack, so the two line up when laid over each
// other. The ring from 170 to 198 stays 2 px inside the groove on either side. It is painted as a
// full circle; nothing here depends on the time left.
art::Picture TimerFill() {
    Canvas2D c(420, 420);
    c.FillRing({210, 210}, 198, 170,
               Paint::Linear({0, 10}, {0, 410}, Hex(0xffe08a), Hex(0xf29a1f)));
    return c.ToPicture();
}

// A wide button with a badge on its left: a play badge (video) or a coin.
art::Picture ContinueLook(const ui::ButtonStyle& style, const art::Picture& badge) {
    art::Picture face = ui::Button(600, 170, style);
    Canvas2D c(face);
    // The 110 px square matches the size both callers ask their badge for. A badge made at another
    // size would be fitted into this square.
    c.DrawPicture(badge, {38, 26, 110, 110});
    return c.ToPicture();
}

// The band fills y 60 to 400 of the 460 px picture, and the space above and below is left clear
// for the shadow.
art::Picture BossBanner(uint32_t light, uint32_t dark, bool stripes) {
    Canvas2D c(1080, 460);
    const Path band = Path().Rect({0, 60, 1080, 340});
    c.DropShadow(band, {Hex(0x000000, 0.5f), {0, 10}, 20});
    c.Fill(band, Vertical(60, 400, Hex(light), Hex(dark)));
    if (stripes) {
        c.Save();
        // The slashes below are drawn over the band's full height; this clip keeps just the top
        // and bottom 30 px of them, as two warning strips.
        c.Clip(Path().Rect({0, 60, 1080, 30}).Rect({0, 370, 1080, 30}));
        // Each slash is 30 px wide with a 30 px gap, and leans 30 px to the right on its way down:
        // for i = 3 it goes from x 180-210 at y 60 to x 210-240 at y 400. The count starts left of
        // the picture and runs past its right edge, so the strips are filled from side to side.
        for (int i = -2; i < 40; ++i) {
            const float x = static_cast<float>(i) * 60;
            c.FillPolygon(std::vector<Point>{{x, 60}, {x + 30, 60}, {x + 60, 400}, {x + 30, 400}},
                          Hex(0x1f1f24, 0.85f));
        }
        // The clip must be gone before the two thin lines are drawn: they lie at y 90 to 94 and
        // 366 to 370, just inside the strips, and would be cut away.
        c.Restore();
    }
    c.Fill(Path().Rect({0, 90, 1080, 4}), Hex(0xffffff, 0.4f));
    c.Fill(Path().Rect({0, 366, 1080, 4}), Hex(0x000000, 0.3f));
    return c.ToPicture();
}

// Two crossed knives over a disc, for the boss banners.
art::Picture BossEmblem(uint32_t discColour) {
    Canvas2D c(260, 260);
    const Path disc = Path().Circle({130, 130}, 96);
    c.DropShadow(disc, {Hex(0x000000, 0.4f), {0, 6}, 10});
    c.Fill(disc, Paint::Radial({110, 100}, 120, Hex(discColour).Lighter(0.3f),
                               Hex(discColour).Darker(0.2f)));
    c.StrokeCircle({130, 130}, 96, 8, Hex(0xffffff, 0.8f));
    // The same upright knife is drawn twice, turned 40 degrees to either side of the centre. Save
    // and Restore keep the turns apart; without them the second turn would undo the first and
    // leave that knife upright.
    for (float sign : {-1.0f, 1.0f}) {
        c.Save();
        c.RotateAbout({130, 130}, 40 * sign);
        Path blade;
        blade.MoveTo({130, 14})
            .LineTo({148, 60})
            .LineTo({146, 150})
            .LineTo({114, 150})
            .LineTo({112, 60})
            .Close();
        c.Fill(blade, Paint::Linear({112, 0}, {148, 0}, Hex(0xffffff), Hex(0x9aa6b4)));
        c.Stroke(blade, 3, Hex(0x3d4350));
        c.FillRoundedRect({100, 150, 60, 16}, 6, Hex(0xffc83d));
        c.FillRoundedRect({120, 166, 20, 70}, 8, Hex(0x5a3300));
        c.Restore();
    }
    return c.ToPicture();
}

art::Picture Ribbon(uint32_t light, uint32_t dark) {
    Canvas2D c(760, 170);
    // The tails reach in to x 110 and 650 while the band covers x 60 to 700, so 50 px of each tail
    // is hidden behind it. They must be drawn first. They end at y 150, 10 px below the band,
    // which makes them look folded behind it.
    const Path tails = Path()
                           .Polygon({{0, 60}, {110, 60}, {110, 150}, {0, 150}, {40, 105}})
                           .Polygon({{760, 60}, {650, 60}, {650, 150}, {760, 150}, {720, 105}});
    c.Fill(tails, Hex(dark).Darker(0.2f));
    const Path band = Path().RoundedRect({60, 20, 640, 120}, 24);
    c.DropShadow(band, {Hex(0x000000, 0.35f), {0, 6}, 10});
    c.Fill(band, Vertical(20, 140, Hex(light), Hex(dark)));
    c.InnerShadow(band, Hex(0xffffff, 0.6f), {0, 5}, 3);
    c.Stroke(band, 3, Hex(dark).Darker(0.35f));
    return c.ToPicture();
}

art::Picture NewBest() {
    Canvas2D c(260, 110);
    // The corner radius is half the height of 80, so the ends are true half circles. The star sits
    // in the left one, level with the tag's middle at y 54, and the rest of the tag is left free.
    const Path tag = Path().RoundedRect({10, 14, 240, 80}, 40);
    c.DropShadow(tag, {Hex(0x000000, 0.35f), {0, 5}, 8});
    c.Fill(tag, Vertical(14, 94, Hex(0xff8a7a), Hex(0xd8302a)));
    c.InnerShadow(tag, Hex(0xffffff, 0.6f), {0, 4}, 3);
    c.Fill(Path().Star({44, 54}, 26, 11, 5), Hex(0xffc83d));
    return c.ToPicture();
}

// Picks the drawing in IconButton. A new value needs a case there, or its button comes out with no
// glyph.
enum class Glyph { Home, Shop, Setting, Share };

// A round gold button with a brown glyph.
art::Picture IconButton(Glyph glyph) {
    ui::ButtonStyle style = ui::GoldButton();
    // On a face of 150 px a corner radius of 68 leaves almost no straight side, which makes the
    // button look round.
    style.radius = 68;
    art::Picture face = ui::Button(150, 150, style);
    Canvas2D c(face);
    const Rgba ink = ui::color::kBrown;
    // The glyphs are laid out from this point, 7 px above the picture's middle, so moving it moves
    // them all together.
    const Point o{75, 68};
    switch (glyph) {
        case Glyph::Home:
            c.FillPolygon(
                std::vector<Point>{{o.x, o.y - 34}, {o.x + 36, o.y - 2}, {o.x - 36, o.y - 2}}, ink);
            // The walls start 2 px above the roof's lower edge, so no seam shows between them. The
            // door is no hole: it is painted over the walls in gold to look like the button
            // behind.
            c.FillRoundedRect({o.x - 24, o.y - 4, 48, 36}, 4, ink);
            c.FillRoundedRect({o.x - 8, o.y + 10, 16, 22}, 3, ui::color::kGold);
            break;
        case Glyph::Shop: {
            // The knife shop: a knife, point up and a little turned.
            c.Save();
            c.RotateAbout(o, 30);
            Path blade;
            blade.MoveTo({o.x - 6, o.y - 40}).QuadTo({o.x + 14, o.y - 24}, {o.x + 12, o.y + 2});
            blade.LineTo({o.x - 10, o.y + 2}).Close();
            c.Fill(blade, ink);
            c.FillRoundedRect({o.x - 18, o.y + 2, 36, 9}, 4, ink);
            c.FillRoundedRect({o.x - 6, o.y + 11, 12, 28}, 5, ink);
            c.Restore();
            break;
        }
        case Glyph::Setting: {
            // One upright tooth is drawn eight times, 45 degrees apart. It spans 18 to 38 px from
            // the centre, and the hub of radius 26 drawn afterwards covers the inner ends, joining
            // the teeth into one gear.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 45;
                c.Save();
                c.RotateAbout(o, a);
                c.FillRoundedRect({o.x - 8, o.y - 38, 16, 20}, 4, ink);
                c.Restore();
            }
            c.FillCircle(o, 26, ink);
            c.FillCircle(o, 11, ui::color::kGold);
            break;
        }
        case Glyph::Share:
            c.FillCircle({o.x + 22, o.y - 22}, 12, ink);
            c.FillCircle({o.x - 22, o.y}, 12, ink);
            c.FillCircle({o.x + 22, o.y + 22}, 12, ink);
            // The lines run from centre to centre; their ends vanish in the dots because both use
            // the same ink.
            c.Line({o.x - 22, o.y}, {o.x + 22, o.y - 22}, 6, ink);
            c.Line({o.x - 22, o.y}, {o.x + 22, o.y + 22}, 6, ink);
            break;
    }
    return c.ToPicture();
}

}  // namespace

// What is registered under each name is a painter, not a finished picture. A painter takes no
// arguments, so those that need colours or a glyph are wrapped in a lambda that supplies them.
void RegisterRoundUiArt() {
    art::Register("knife/round/apple", AppleArt);
    art::Register("knife/round/bg", Background);
    art::Register("knife/round/stage_dot", StageDot);
    art::Register("knife/round/stage_boss", StageBoss);
    art::Register("knife/round/counter_knife", CounterKnife);
    art::Register("knife/round/timer_track", TimerTrack);
    art::Register("knife/round/timer_fill", TimerFill);
    art::Register("knife/round/continue_video",
                  [] { return ContinueLook(ui::GreenButton(), ui::PlayBadge(110)); });
    art::Register("knife/round/continue_coin",
                  [] { return ContinueLook(ui::GoldButton(), ui::Coin(110)); });
    // ContinueLook's sizes are fixed for the wide button, so this smaller one places its own badge
    // of 84 px.
    art::Register("knife/round/btn_video", [] {
        art::Picture face = ui::Button(380, 140, ui::PurpleButton());
        Canvas2D c(face);
        c.DrawPicture(ui::PlayBadge(84), {22, 24, 84, 84});
        return c.ToPicture();
    });
    art::Register("knife/round/boss_banner", [] { return BossBanner(0xff6b5b, 0x9a1420, true); });
    art::Register("knife/round/boss_win_banner",
                  [] { return BossBanner(0xffe08a, 0xf29a1f, false); });
    art::Register("knife/round/boss_emblem", [] { return BossEmblem(0xe8384a); });
    art::Register("knife/round/boss_win_emblem", [] { return BossEmblem(0x7bc950); });
    art::Register("knife/round/ribbon", [] { return Ribbon(0xffe08a, 0xf29a1f); });
    art::Register("knife/round/new_best", NewBest);
    art::Register("knife/round/btn_home", [] { return IconButton(Glyph::Home); });
    art::Register("knife/round/btn_shop", [] { return IconButton(Glyph::Shop); });
    art::Register("knife/round/btn_setting", [] { return IconButton(Glyph::Setting); });
    art::Register("knife/round/btn_share", [] { return IconButton(Glyph::Share); });
}

void RegisterRoundArt() {
    RegisterBladeArt();
    RegisterDiscArt();
    RegisterRoundUiArt();
}

}  // namespace roundart
