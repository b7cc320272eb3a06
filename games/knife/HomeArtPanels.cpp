// The knife home's panel pictures: the shop with its entries, the settings with their switches.
#include "engine/art/Art.h"
#include "engine/art/UiArt.h"
#include "games/knife/HomeArt.h"
#include "games/knife/HomeArtKit.h"

namespace {

using namespace home_art::kit;

// Warm wood-and-gold: a plum panel with a gold rim, a gold header for the title and a dark
// well for the knives.
Picture ShopPanel() {
    // Painted at the 1000 by 1600 size the shop shows it at, so its pixels map one to one to the
    // canvas. The panel's top edge is at canvas y 925 + 800 = 1725 and picture y runs down, so
    // canvas y = 1725 − picture y: the showcase from 160 to 640 lies between 1565 and 1085. Moving
    // a box here means moving the matching row in the shop's layout constants.
    Canvas2D c(1000, 1600);
    const RectF body{12, 8, 976, 1572};
    const Path outer = Path().RoundedRect(body, 64);
    c.DropShadow(outer, {Hex(0x000000, 0.55f), {0, 12}, 24});
    c.Fill(outer, Vertical(body.y, body.bottom(), Hex(0x5a3566), Hex(0x2a1832)));
    c.InnerShadow(outer, Hex(0xffffff, 0.3f), {0, 6}, 4);
    // The inset of 6 comes off the radius too, 64 to 58, so the gold line keeps an even distance
    // from the edge round the corners.
    c.StrokeRoundedRect(body.Inset(6), 58, 5, Hex(0xffc83d, 0.9f));
    const RectF header{body.x + 24, body.y + 24, body.w - 48, 120};
    const Path head = Path().RoundedRect(header, {44, 44, 18, 18});
    c.Fill(head, Vertical(header.y, header.bottom(), Hex(0xffe486), Hex(0xf29a1f)));
    c.InnerShadow(head, Hex(0xffffff, 0.6f), {0, 6}, 4);
    c.InnerShadow(head, Hex(0xb8650a, 0.4f), {0, -6}, 6);
    // The showcase of the chosen knife.
    const RectF show{body.x + 40, 160, body.w - 80, 480};
    const Path s = Path().RoundedRect(show, 36);
    c.Fill(s, Paint::Radial({500, show.y + 220}, 420, Hex(0x7a4a86), Hex(0x2a1832)));
    c.InnerShadow(s, Hex(0x000000, 0.45f), {0, 6}, 10);
    // The well under the grid.
    const RectF well{body.x + 40, 652, body.w - 80, 652};
    const Path w = Path().RoundedRect(well, 36);
    c.Fill(w, Vertical(well.y, well.bottom(), Hex(0x1e1024, 0.85f), Hex(0x140a18, 0.85f)));
    c.InnerShadow(w, Hex(0x000000, 0.5f), {0, 8}, 10);
    return c.ToPicture();
}

Picture CounterPill() {
    Canvas2D c(260, 72);
    const Path p = Path().RoundedRect({4, 4, 252, 64}, 32);
    c.Fill(p, Hex(0x0b0610, 0.65f));
    c.StrokeRoundedRect({5, 5, 250, 62}, 31, 2.5f, Hex(0xffc83d, 0.6f));
    return c.ToPicture();
}

// A white rounded slot with a soft top light; tinted per entry (warm when unlocked, cold when
// locked).
Picture Slot() {
    Canvas2D c(200, 200);
    // Leaves 10 pixels below the slot against 6 above, as the shadow falls 5 down.
    const RectF body{8, 6, 184, 184};
    const Path p = Path().RoundedRect(body, 32);
    c.DropShadow(p, {Hex(0x000000, 0.4f), {0, 5}, 8});
    c.Fill(p, Vertical(body.y, body.bottom(), Hex(0xffffff), Hex(0xb8b8b8)));
    c.InnerShadow(p, Hex(0xffffff, 0.7f), {0, 4}, 3);
    c.StrokeRoundedRect(body.Inset(2), 30, 3, Hex(0xffffff, 0.5f));
    return c.ToPicture();
}

// A glowing gold frame around the selected entry.
Picture SelectFrame() {
    Canvas2D c(212, 212);
    const RectF r{8, 8, 196, 196};
    // The wide pale stroke goes down first; painted later it would veil the bright line.
    c.StrokeRoundedRect(r, 36, 14, Hex(0xffc83d, 0.35f));
    c.StrokeRoundedRect(r, 36, 8, Vertical(8, 204, Hex(0xfff2a8), Hex(0xf29a1f)));
    c.StrokeRoundedRect(r.Inset(5), 31, 2, Hex(0xffffff, 0.7f));
    return c.ToPicture();
}

Picture ShowRays() {
    Canvas2D c(460, 460);
    const Point o{230, 230};
    // Fades to nothing at radius 230, half the picture, so the glow shows no cut edge.
    c.FillCircle(o, 230, Paint::Radial(o, 230, Hex(0xffd27a, 0.55f), Hex(0xffd27a, 0)));
    Rays(c, o, 12, 230, Hex(0xfff4d6, 0.3f));
    return c.ToPicture();
}

Picture ShowSparkles() {
    Canvas2D c(420, 420);
    // Jitter stays between −1 and 1, so centres fall between 30 and 390 and radii between 7 and
    // 19, which keeps every star inside the 420 picture. Separate salts for x, y and size keep the
    // three from moving together, and the fixed hash gives the same pattern at each painting.
    for (int i = 0; i < 12; ++i)
        Sparkle(c, {210 + Jitter(i, 41) * 180, 210 + Jitter(i, 42) * 180},
                7 + std::fabs(Jitter(i, 43)) * 12, Hex(0xffffff, 0.85f));
    return c.ToPicture();
}

Picture VideoButton() {
    return engine::art::ui::Button(300, 140, engine::art::ui::PurpleButton());
}

Picture SettingsPanel() {
    Picture pic =
        engine::art::ui::Panel(240, 300, 52, Hex(0x5a3566), Hex(0x2a1832), Hex(0xffc83d, 0.9f));
    Canvas2D c(pic);
    const Path head = Path().RoundedRect({22, 22, 196, 84}, {38, 38, 14, 14});
    c.Fill(head, Vertical(22, 106, Hex(0xffe486), Hex(0xf29a1f)));
    c.InnerShadow(head, Hex(0xffffff, 0.6f), {0, 6}, 4);
    Picture out = c.ToPicture();
    // The header ends at y 106, inside the 120 border, so stretching the frame leaves its height
    // alone.
    engine::art::SetNineSlice(out, 70, 70, 70, 120);
    return out;
}

Picture Row() {
    Canvas2D c(200, 140);
    const Path p = Path().RoundedRect({4, 4, 192, 132}, 34);
    c.Fill(p, Hex(0x0b0610, 0.45f));
    c.StrokeRoundedRect({5, 5, 190, 130}, 33, 2, Hex(0xffffff, 0.15f));
    Picture pic = c.ToPicture();
    // The corners end 38 pixels in, 4 of margin and 34 of radius, so a border of 40 keeps them out
    // of the stretched middle.
    engine::art::SetNineSlice(pic, 40);
    return pic;
}

void Track(Canvas2D& c, const Rgba& top, const Rgba& bottom) {
    const Path p = Path().RoundedRect({5, 5, 160, 76}, 38);
    c.Fill(p, Vertical(5, 81, top, bottom));
    c.InnerShadow(p, Hex(0x000000, 0.4f), {0, 4}, 5);
    c.StrokeRoundedRect({5, 5, 160, 76}, 38, 3, bottom.Darker(0.4f));
}

// The callers' x values are the centres of the track's round ends, 5 + 38 = 43 and 165 − 38 = 127,
// which leaves 8 pixels between the knob's radius of 30 and the end of the track.
void Knob(Canvas2D& c, float x) {
    const Path k = Path().Circle({x, 41}, 30);
    c.DropShadow(k, {Hex(0x000000, 0.4f), {0, 4}, 6});
    c.Fill(k, Vertical(11, 71, Hex(0xffffff), Hex(0xdcdce4)));
}

Picture ToggleOff() {
    Canvas2D c(170, 86);
    Track(c, Hex(0x6b6b78), Hex(0x45454f));
    Knob(c, 43);
    return c.ToPicture();
}

Picture ToggleOn() {
    Canvas2D c(170, 86);
    Track(c, Hex(0x9be36a), Hex(0x4ea82e));
    Knob(c, 127);
    return c.ToPicture();
}

Picture SoundIcon() {
    Canvas2D c(96, 96);
    c.Fill(Path().Polygon({{18, 38}, {34, 38}, {54, 20}, {54, 76}, {34, 58}, {18, 58}}),
           Hex(0xfff4d6));
    // Both arcs are centred on the speaker's mouth and reach 50 degrees to either side of straight
    // right.
    c.StrokeArc({54, 48}, 16, -50, 50, 5, Hex(0xfff4d6));
    c.StrokeArc({54, 48}, 30, -50, 50, 5, Hex(0xfff4d6));
    return c.ToPicture();
}

}  // namespace

namespace home_art {

void RegisterPanels() {
    namespace art = engine::art;
    // Passes each painter as a function and not its result, which is what lets the painting wait.
    art::Register(kShopPanel, ShopPanel);
    art::Register(kCounterPill, CounterPill);
    art::Register(kSlot, Slot);
    art::Register(kSelectFrame, SelectFrame);
    art::Register(kRays, ShowRays);
    art::Register(kSparkles, ShowSparkles);
    art::Register(kVideoButton, VideoButton);
    art::Register(kSettingsPanel, SettingsPanel);
    art::Register(kRow, Row);
    art::Register(kToggleOff, ToggleOff);
    art::Register(kToggleOn, ToggleOn);
    art::Register(kSoundIcon, SoundIcon);
}

}  // namespace home_art
