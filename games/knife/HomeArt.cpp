// The knife home's menu pictures: the wooden-dojo background, the title, the stage under the
// chosen knife, the round icon buttons, the apple and its counter, and the gift burst.
#include "games/knife/HomeArt.h"

#include "engine/art/Art.h"
#include "engine/art/UiArt.h"
#include "games/knife/HomeArtKit.h"

namespace {

using namespace home_art::kit;

constexpr int kW = 1080, kH = 1920;

// Deep warm night with a gold light from above, soft wood planks at the bottom and drifting
// sparks: the knife game's own gold on dark.
Picture Background() {
    // Layers are painted from back to front, so the order matters: the vignette darkens the
    // backdrop and the floor, while the sparks and glints drawn after it keep their brightness.
    Canvas2D c(kW, kH);
    c.FillRect({0, 0, kW, kH}, Paint::Linear({0, 0}, {0, kH},
                                             {{0, Hex(0x2b1a3f)},
                                              {0.45f, Hex(0x3d2347)},
                                              {0.75f, Hex(0x2a1830)},
                                              {1, Hex(0x140c1a)}}));
    // Glow and rays share the centre {540, 820}. The radius 780 is larger than the half width 540,
    // so the light runs past the left and right edges instead of ending in a full circle.
    c.FillRect({0, 0, kW, kH},
               Paint::Radial({540, 820}, 780, Hex(0xffc83d, 0.32f), Hex(0xffc83d, 0)));
    Rays(c, {540, 820}, 22, 1500, Hex(0xffe7a0, 0.06f));
    // A wooden floor: planks in perspective.
    const float floorTop = 1460;
    c.FillRect({0, floorTop, kW, kH - floorTop},
               Vertical(floorTop, kH, Hex(0x6b3f1f), Hex(0x2e1a0c)));
    // Thirteen seams fan out from the middle, 60 apart at the floor's top and 260 apart at the
    // bottom. The last runs from x 900 to x 2100, far past the right edge; that spread gives the
    // perspective.
    for (int i = -6; i <= 6; ++i) {
        const float x0 = 540 + static_cast<float>(i) * 60;
        const float x1 = 540 + static_cast<float>(i) * 260;
        c.Line({x0, floorTop}, {x1, kH}, 3, Hex(0x1e1008, 0.45f));
    }
    // The gaps grow towards the viewer, 60, 90, 120 and 150 counted from floorTop, to match the
    // fanning seams.
    for (float y : {1520.0f, 1610.0f, 1730.0f, 1880.0f})
        c.Line({0, y}, {kW, y}, 2, Hex(0x1e1008, 0.3f));
    c.FillRect({0, floorTop - 6, kW, 12},
               Vertical(floorTop - 6, floorTop + 6, Hex(0xffd27a, 0.35f), Hex(0xffd27a, 0)));
    // A vignette keeps the eye in the middle.
    c.FillRect({0, 0, kW, kH},
               Paint::Radial(
                   {540, 900}, 1200,
                   {{0, Hex(0x000000, 0)}, {0.7f, Hex(0x000000, 0)}, {1, Hex(0x000000, 0.45f)}}));
    // A Jitter of -1 or 1 puts x at 0 or 1080 and y at 0 or 1536, which keeps sparks in that range
    // off the lower floor. fabs holds r at 2 or more; with r 4 the glow has radius 10 and the core
    // 2.4.
    for (int i = 0; i < 40; ++i) {
        const Point o{(Jitter(i, 11) * 0.5f + 0.5f) * kW, (Jitter(i, 12) * 0.4f + 0.4f) * kH};
        const float r = 2 + std::fabs(Jitter(i, 13)) * 4;
        c.FillCircle(o, r * 2.5f,
                     Paint::Radial(o, r * 2.5f, Hex(0xffc83d, 0.35f), Hex(0xffc83d, 0)));
        c.FillCircle(o, r * 0.6f, Hex(0xfff4d6, 0.8f));
    }
    for (int i = 0; i < 12; ++i)
        Sparkle(c, {(Jitter(i, 21) * 0.48f + 0.5f) * kW, (Jitter(i, 22) * 0.35f + 0.35f) * kH},
                8 + std::fabs(Jitter(i, 23)) * 10, Hex(0xffffff, 0.6f));
    return c.ToPicture();
}

// The title's plate: a gold band with crossed blades at its ends (the title text lies on it).
Picture Title() {
    Canvas2D c(820, 220);
    for (float side : {-1.0f, 1.0f}) {
        // Each blade is laid out upright around its own centre, x 80 or 740, and the canvas is
        // turned 35 degrees, one way for each side. Without the Restore, the second blade would
        // take on the first one's turn as well.
        c.Save();
        c.RotateAbout({410 + side * 330, 110}, side * 35);
        const Point o{410 + side * 330, 110};
        const Path blade =
            Path().Polygon({{o.x - 14, o.y + 10}, {o.x, o.y - 92}, {o.x + 14, o.y + 10}});
        c.DropShadow(blade, {Hex(0x000000, 0.35f), {0, 6}, 8});
        c.Fill(blade, Paint::Linear({o.x - 14, 0}, {o.x + 14, 0}, Hex(0xf4f7fb), Hex(0x9aa6b8)));
        c.FillRoundedRect({o.x - 26, o.y + 8, 52, 14}, 6, Hex(0xffc83d));
        c.FillRoundedRect({o.x - 10, o.y + 20, 20, 62}, 8,
                          Vertical(o.y + 20, o.y + 82, Hex(0x8a4b22), Hex(0x4a2410)));
        c.Restore();
    }
    const RectF band{90, 50, 640, 130};
    const Path outer = Path().RoundedRect(band, 34);
    c.DropShadow(outer, {Hex(0x000000, 0.4f), {0, 10}, 16});
    c.Fill(outer, Hex(0xb8650a));
    // The face is 6 smaller all round, which leaves a darker rim. Its radius drops by the same 6,
    // from 34 to 28, so the rim stays even at the corners.
    const Path face = Path().RoundedRect(band.Inset(6), 28);
    c.Fill(face, Vertical(band.y, band.bottom(), Hex(0xffe486), Hex(0xf29a1f)));
    c.InnerShadow(face, Hex(0xffffff, 0.6f), {0, 6}, 4);
    c.StrokeRoundedRect(band.Inset(15), 20, 3, Hex(0xffffff, 0.35f));
    return c.ToPicture();
}

// A round wooden stand with a pool of light: where the chosen knife stands.
Picture Stage() {
    Canvas2D c(640, 640);
    c.FillCircle({320, 300}, 300,
                 Paint::Radial({320, 300}, 300, Hex(0xffd27a, 0.5f), Hex(0xffd27a, 0)));
    Rays(c, {320, 300}, 14, 300, Hex(0xffffff, 0.08f));
    const Path base = Path().Ellipse({320, 560}, 200, 52);
    c.DropShadow(base, {Hex(0x000000, 0.5f), {0, 10}, 16});
    // The gradient covers the ellipse's own height, 560 - 52 = 508 to 612. The lighter top also
    // starts at 508 but ends at 588, so the lowest 24 show as the stand's edge.
    c.Fill(base, Vertical(508, 612, Hex(0x8a5228), Hex(0x3e200c)));
    c.Fill(Path().Ellipse({320, 548}, 184, 40), Vertical(508, 588, Hex(0xc07a3c), Hex(0x7a4420)));
    c.StrokeEllipse({320, 548}, 150, 30, 2, Hex(0x4a2410, 0.5f));
    c.StrokeEllipse({320, 548}, 100, 19, 2, Hex(0x4a2410, 0.5f));
    return c.ToPicture();
}

// The big play button: a green chunky pill with a white play triangle on its left.
Picture PlayButton() {
    Picture base = engine::art::ui::Button(560, 190, engine::art::ui::GreenButton());
    Canvas2D c(base);
    const Path tri = Path().Polygon({{92, 58}, {92, 128}, {150, 93}});
    c.DropShadow(tri, {Hex(0x1d5e1a, 0.5f), {0, 3}, 3});
    c.Fill(tri, Hex(0xffffff));
    Picture pic = c.ToPicture();
    // With all borders at 0 the picture scales as a whole and not as a nine-slice, which would
    // stretch the parts around the triangle unevenly.
    pic.borderLeft = pic.borderRight = pic.borderTop = pic.borderBottom = 0;
    return pic;
}

Picture ShopButton() {
    Canvas2D c(180, 180);
    RoundBadge(c, 180, Hex(0xffe486), Hex(0xf29a1f));
    // A blade in the middle.
    c.Save();
    // Blade, guard and handle are laid out upright and turned together. The handle starts at 106,
    // inside the guard that ends at 108, so no gap shows.
    c.RotateAbout({90, 86}, 35);
    c.Fill(Path().Polygon({{78, 100}, {90, 26}, {102, 100}}),
           Paint::Linear({78, 0}, {102, 0}, Hex(0xffffff), Hex(0xaab4c4)));
    c.FillRoundedRect({70, 98, 40, 10}, 4, Hex(0x5a3300));
    c.FillRoundedRect({83, 106, 14, 40}, 6, Hex(0x7a3e12));
    c.Restore();
    return c.ToPicture();
}

Picture GiftButton() {
    Canvas2D c(180, 180);
    RoundBadge(c, 180, Hex(0xff8a7a), Hex(0xd8413a));
    const RectF box{50, 80, 80, 60};
    c.FillRoundedRect(box, 8, Vertical(80, 140, Hex(0xffffff), Hex(0xffe7bd)));
    c.FillRoundedRect({44, 66, 92, 22}, 6, Hex(0xfff4d6));
    // The ribbon crosses lid and box in one piece, from 66 to 140, so it is painted after both.
    // The bow's loops reach 16 sideways and meet at its middle, x 90.
    c.FillRect({84, 66, 12, 74}, Hex(0xffc83d));
    c.Fill(Path().Ellipse({74, 58}, 16, 10), Hex(0xffc83d));
    c.Fill(Path().Ellipse({106, 58}, 16, 10), Hex(0xffc83d));
    return c.ToPicture();
}

Picture SettingsButton() {
    Canvas2D c(180, 180);
    RoundBadge(c, 180, Hex(0x8fc3f0), Hex(0x2f7cf6));
    const Point o{90, 87};
    // Eight star points make the teeth, and a disc of the star's inner radius, 36, rounds the
    // valleys between them. The hole is painted in the badge's second colour, so the two must
    // change together.
    c.Fill(Path().Star(o, 46, 36, 8, 0), Hex(0xffffff));
    c.FillCircle(o, 36, Hex(0xffffff));
    c.FillCircle(o, 15, Hex(0x2f7cf6));
    return c.ToPicture();
}

Picture RatingButton() {
    Canvas2D c(180, 180);
    RoundBadge(c, 180, Hex(0xc59cf5), Hex(0x7b3fd0));
    const Path star = Path().Star({90, 90}, 44, 19, 5);
    c.DropShadow(star, {Hex(0x000000, 0.3f), {0, 3}, 4});
    c.Fill(star, Vertical(46, 134, Hex(0xffe486), Hex(0xf29a1f)));
    return c.ToPicture();
}

Picture BackButton() {
    Canvas2D c(150, 150);
    RoundBadge(c, 150, Hex(0x6b7a99), Hex(0x2a3f5f));
    // The shaft stops at x 52, just short of the head's tip at 50, so its end stays inside the
    // head.
    c.Line({98, 72}, {52, 72}, 14, Hex(0xffffff));
    c.Polyline(std::initializer_list<Point>{{74, 48}, {50, 72}, {74, 96}}, 14, Hex(0xffffff));
    return c.ToPicture();
}

Picture WheelButton() {
    Canvas2D c(180, 180);
    RoundBadge(c, 180, Hex(0x8fe3a0), Hex(0x3fa84a));
    const Point o{90, 88};
    const Rgba colors[] = {Hex(0xff6b5b), Hex(0xffc83d), Hex(0x5aa9e6),
                           Hex(0x9b5de5), Hex(0x7bc950), Hex(0xff9a3d)};
    // Six sectors of 60 degrees close the circle: the first spans -90 to -30, the last 210 to 270.
    // The count must match colors, which is indexed without a check.
    for (int i = 0; i < 6; ++i)
        c.Fill(Path().Sector(o, 46, 0, -90 + 60.0f * static_cast<float>(i),
                             -30 + 60.0f * static_cast<float>(i)),
               colors[i]);
    c.StrokeCircle(o, 46, 5, Hex(0xffffff));
    c.FillCircle(o, 10, Hex(0xffffff));
    c.Fill(Path().Polygon({{80, 30}, {100, 30}, {90, 50}}), Hex(0xffffff));
    return c.ToPicture();
}

// A dark pill for labels under the round buttons and the gift timer.
Picture LabelPill() {
    Canvas2D c(240, 72);
    const Path p = Path().RoundedRect({4, 4, 232, 64}, 32);
    c.Fill(p, Hex(0x0b0610, 0.6f));
    c.StrokeRoundedRect({5, 5, 230, 62}, 31, 2, Hex(0xffffff, 0.2f));
    Picture pic = c.ToPicture();
    // The borders keep the round ends unstretched when the pill is widened for a longer label.
    engine::art::SetNineSlice(pic, 34);
    return pic;
}

Picture Apple() {
    Canvas2D c(104, 104);
    // The outline starts and ends at the notch under the stem. Its left half mirrors the right
    // about x 52 (94 and 10, 98 and 6), so a point moved on one side needs its twin moved too.
    const Path body = Path()
                          .MoveTo({52, 30})
                          .CubicTo({70, 16}, {98, 26}, {94, 58})
                          .CubicTo({90, 86}, {70, 98}, {52, 90})
                          .CubicTo({34, 98}, {14, 86}, {10, 58})
                          .CubicTo({6, 26}, {34, 16}, {52, 30})
                          .Close();
    c.DropShadow(body, {Hex(0x000000, 0.35f), {0, 4}, 6});
    c.Fill(body, Paint::Radial({38, 44}, 60, Hex(0xff7b6b), Hex(0xc81e1e)));
    c.InnerShadow(body, Hex(0x7a0c0c, 0.5f), {0, -4}, 6);
    c.Fill(Path().Ellipse({34, 46}, 10, 14), Hex(0xffffff, 0.45f));
    c.Line({52, 30}, {56, 10}, 6, Hex(0x6b3f1f));
    c.Fill(Path().Ellipse({68, 16}, 14, 7), Hex(0x7bc950));
    return c.ToPicture();
}

Picture ApplePill() {
    Canvas2D c(320, 96);
    const Path p = Path().RoundedRect({4, 6, 312, 84}, 42);
    c.Fill(p, Hex(0x0b0610, 0.6f));
    c.InnerShadow(p, Hex(0x000000, 0.5f), {0, 4}, 6);
    c.StrokeRoundedRect({5, 7, 310, 82}, 41, 2.5f, Hex(0xffc83d, 0.5f));
    Picture pic = c.ToPicture();
    engine::art::SetNineSlice(pic, 48, 48, 48, 46);
    return pic;
}

// A golden burst of light with glints: the gift opening.
Picture GiftBurst() {
    Canvas2D c(720, 720);
    const Point o{360, 360};
    // The glow's radius is half the canvas, so it fades out right at the edges and no square
    // outline shows.
    c.FillCircle(o, 360, Paint::Radial(o, 360, Hex(0xffe486, 0.85f), Hex(0xffc83d, 0)));
    Rays(c, o, 16, 360, Hex(0xffffff, 0.35f));
    for (int i = 0; i < 14; ++i)
        Sparkle(c, {360 + Jitter(i, 31) * 280, 360 + Jitter(i, 32) * 280},
                10 + std::fabs(Jitter(i, 33)) * 16, Hex(0xffffff, 0.9f));
    return c.ToPicture();
}

}  // namespace

// The drawing functions are local to this source, so other code reaches these pictures through the
// keys bound here, and a new picture needs its own line. The functions are passed, not called.
void home_art::Register() {
    namespace art = engine::art;
    art::Register(kBackground, Background);
    art::Register(kTitle, Title);
    art::Register(kStage, Stage);
    art::Register(kPlayButton, PlayButton);
    art::Register(kShopButton, ShopButton);
    art::Register(kGiftButton, GiftButton);
    art::Register(kSettingsButton, SettingsButton);
    art::Register(kRatingButton, RatingButton);
    art::Register(kBackButton, BackButton);
    art::Register(kWheelButton, WheelButton);
    art::Register(kLabelPill, LabelPill);
    art::Register(kApple, Apple);
    art::Register(kApplePill, ApplePill);
    art::Register(kGiftBurst, GiftBurst);
    RegisterPanels();
    RegisterWheel();
}
