#include "games/snowball/PanelArt.h"

#include "engine/art/Art.h"
#include "engine/art/Canvas2D.h"
#include "engine/art/UiArt.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace art = engine::art;
using art::Canvas2D;
using art::Paint;
using art::Path;
using art::Point;
using art::RectF;
using art::Rgba;

using art::Hex;

void Sparkle(Canvas2D& c, Point o, float r, const Rgba& color) {
    const Path p = Path().Star(o, r, r * 0.26f, 4, -90);
    c.Glow(p, color.WithAlpha(color.a * 0.5f), r);
    c.Fill(p, color);
}

// A panel: a mint (win) or ice (lose) header over a navy glass body with a cream well from
// `wellTop` to `wellBottom` pixels above the bottom.
art::Picture Panel(int w, int h, float wellTop, float wellBottom, const Rgba& headTop,
                   const Rgba& headBottom) {
    Canvas2D c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const RectF body{20, 40, fw - 40, fh - 70};
    const Path shape = Path().RoundedRect(body, 60);
    c.DropShadow(shape, {Hex(0x000000, 0.45f), {0, 10}, 24});
    c.Fill(shape, Paint::Vertical(body.y, body.y + body.h, Hex(0x2f4a70), Hex(0x1f3452)));
    c.StrokeRoundedRect(body, 60, 5, Hex(0xffffff, 0.35f));
    // The header band with the title on it, lit from above.
    const RectF head{80, 0, fw - 160, 150};
    const Path band = Path().RoundedRect(head, 44);
    c.DropShadow(band, {Hex(0x000000, 0.35f), {0, 8}, 14});
    c.Fill(band, Paint::Vertical(0, 150, headTop, headBottom));
    c.InnerHighlight(band);
    c.StrokeRoundedRect(head, 44, 4, Hex(0xffffff, 0.6f));
    // Snow caps on the header's top edge.
    for (int i = 0; i < 6; ++i)
        c.Fill(
            Path().Ellipse({head.x + 60 + static_cast<float>(i) * (head.w - 120) / 5, 8}, 42, 16),
            Hex(0xffffff, 0.95f));
    {
        const RectF well{60, wellTop, fw - 120, fh - wellTop - wellBottom};
        const Path inner = Path().RoundedRect(well, 40);
        c.Fill(inner, Paint::Vertical(well.y, well.y + well.h, Hex(0xfff6e0), Hex(0xffe7bd)));
        c.InnerShadow(inner, Hex(0x8a6a44, 0.35f), {0, 6}, 12);
    }
    Sparkle(c, {head.x + 10, 30}, 22, Hex(0xffffff));
    Sparkle(c, {head.x + head.w - 10, 120}, 16, Hex(0xffffff));
    return c.ToPicture();
}

// A row of the ranking: dark glass for the bots, gold for the player.
art::Picture Row(bool player) {
    Canvas2D c(780, 130);
    const RectF body{8, 8, 764, 110};
    const Path shape = Path().RoundedRect(body, 40);
    c.DropShadow(shape, {Hex(0x000000, 0.3f), {0, 5}, 8});
    if (player) {
        c.Fill(shape, Paint::Vertical(8, 118, Hex(0xffe08a), Hex(0xffc83d)));
        c.InnerHighlight(shape);
        c.StrokeRoundedRect(body, 40, 3, Hex(0xb8650a));
    } else {
        c.Fill(shape, Paint::Vertical(8, 118, Hex(0x3d5c86), Hex(0x2a3f5f)));
        c.StrokeRoundedRect(body, 40, 3, Hex(0xffffff, 0.25f));
    }
    return c.ToPicture();
}

// A round rank badge: gold, silver and bronze for the first three, ice for the rest.
art::Picture Rank(int place) {
    static constexpr std::array<std::array<uint32_t, 3>, 5> kColours{{
        {0xffe27a, 0xf2a91f, 0xb8650a},
        {0xf4f7fb, 0xb7c3d0, 0x7d8a99},
        {0xf7c08a, 0xcd7f32, 0x8a4f1d},
        {0xc9efff, 0x6cc3e8, 0x2f7cf6},
        {0xc9efff, 0x6cc3e8, 0x2f7cf6},
    }};
    const auto& col = kColours[static_cast<size_t>(place - 1)];
    Canvas2D c(96, 96);
    const Path disc = Path().Circle({48, 46}, 38);
    c.DropShadow(disc, {Hex(0x000000, 0.3f), {0, 4}, 6});
    c.Fill(disc, Paint::Vertical(8, 84, Hex(col[0]), Hex(col[1])));
    c.StrokeCircle({48, 46}, 38, 4, Hex(col[2]));
    c.InnerHighlight(disc);
    // The place itself is a text the panel puts on the badge.
    Sparkle(c, {26, 24}, 10, Hex(0xffffff, 0.95f));
    return c.ToPicture();
}

// A floating name tag: a translucent pill, navy for the bots and gold for the player.
art::Picture Tag(bool player) {
    Canvas2D c(280, 72);
    const RectF body{6, 4, 268, 60};
    const Path shape = Path().RoundedRect(body, 30);
    c.DropShadow(shape, {Hex(0x000000, 0.3f), {0, 4}, 6});
    if (player) {
        c.Fill(shape, Paint::Vertical(4, 64, Hex(0xffe08a, 0.95f), Hex(0xffc83d, 0.95f)));
        c.StrokeRoundedRect(body, 30, 3, Hex(0xb8650a));
    } else {
        c.Fill(shape, Paint::Vertical(4, 64, Hex(0x2f4a70, 0.82f), Hex(0x1b2838, 0.82f)));
        c.StrokeRoundedRect(body, 30, 2, Hex(0xffffff, 0.35f));
    }
    return c.ToPicture();
}

// The level ribbon at the top: a mint plaque with snow on its edge.
art::Picture LevelPlaque() {
    Canvas2D c(420, 130);
    const RectF body{20, 14, 380, 100};
    const Path shape = Path().RoundedRect(body, 50);
    c.DropShadow(shape, {Hex(0x0b3a66, 0.35f), {0, 6}, 12});
    c.Fill(shape, Paint::Vertical(14, 114, Hex(0x7ee3db), Hex(0x4ecdc4)));
    c.InnerHighlight(shape);
    c.StrokeRoundedRect(body, 50, 4, Hex(0xffffff, 0.7f));
    for (int i = 0; i < 4; ++i)
        c.Fill(Path().Ellipse({80 + static_cast<float>(i) * 87, 18}, 36, 12), Hex(0xffffff, 0.95f));
    return c.ToPicture();
}

// The counters' card: dark translucent glass, nine-sliced.
art::Picture CounterCard() {
    Canvas2D c(160, 160);
    const RectF body{8, 6, 144, 140};
    const Path shape = Path().RoundedRect(body, 36);
    c.DropShadow(shape, {Hex(0x000000, 0.3f), {0, 5}, 8});
    c.Fill(shape, Paint::Vertical(6, 146, Hex(0x2a3f5f, 0.78f), Hex(0x1b2838, 0.78f)));
    c.StrokeRoundedRect(body, 36, 3, Hex(0x4ecdc4, 0.8f));
    art::Picture p = c.ToPicture();
    art::SetNineSlice(p, 52);
    return p;
}

}  // namespace

void RegisterPanelArt() {
    art::Register("snowball/ui/panel_win",
                  [] { return Panel(920, 1400, 250, 330, Hex(0x7ee3db), Hex(0x2fb3aa)); });
    art::Register("snowball/ui/panel_lose",
                  [] { return Panel(860, 1060, 330, 260, Hex(0x9fb8d8), Hex(0x5a7aa8)); });
    art::Register("snowball/ui/panel_row", [] { return Row(false); });
    art::Register("snowball/ui/panel_row_player", [] { return Row(true); });
    for (int place = 1; place <= 5; ++place) {
        std::string name = "snowball/ui/panel_rank";
        name += std::to_string(place);
        art::Register(std::move(name), [place] { return Rank(place); });
    }
    art::Register("snowball/ui/name_tag_bot", [] { return Tag(false); });
    art::Register("snowball/ui/name_tag_player", [] { return Tag(true); });
    art::Register("snowball/ui/hud_level", LevelPlaque);
    art::Register("snowball/ui/hud_card", CounterCard);
    art::Register("snowball/ui/button_video",
                  [] { return art::ui::Button(300, 124, art::ui::PurpleButton()); });
}
