// The menus' round icons (128 × 128): a leaf-green disc with a white symbol — pause, help,
// sound on and off, home, back — and the tutorial's hand.
#include "engine/art/Art.h"
#include "games/keeper/KeeperArt.h"
#include "games/keeper/KeeperArtKit.h"

#include <functional>
#include <vector>

namespace keeper::art {

namespace {

// Two pixels above the canvas's middle: the disc spans y 8 to 116, which leaves 12 rows below it
// for the shadow.
constexpr Point kC{64, 62};

// Paints the shared disc, then calls the symbol on the same canvas. Symbols therefore use the full
// 128 × 128 coordinates, centred on kC, and lie over the disc's highlight.
Picture Icon(const std::function<void(Canvas2D&)>& symbol) {
    Canvas2D c(128, 128);
    const Path disc = Path().Circle(kC, 54);
    c.DropShadow(disc, {Hex(0x000000, 0.35f), {0, 6}, 10});
    c.Fill(disc, Vertical(8, 116, Hex(0x9be15d), Hex(0x4caf50)));
    c.Stroke(disc, 4, Hex(0x2e7d32));
    c.InnerHighlight(disc, Hex(0xffffff, 0.5f), 6);
    symbol(c);
    return c.ToPicture();
}

// Keeps to x 36 to 66, so that the right half stays free for the sound waves or the cross.
void Speaker(Canvas2D& c) {
    c.FillPolygon(std::vector<Point>{{36, 50}, {50, 50}, {66, 36}, {66, 88}, {50, 74}, {36, 74}},
                  Hex(0xffffff));
}

}  // namespace

void RegisterIconArt() {
    const auto white = Hex(0xffffff);
    engine::art::Register(kIconPause, [white] {
        return Icon([white](Canvas2D& c) {
            // Bars at x 44 to 58 and 70 to 84 leave a gap of 12 centred on x 64.
            c.FillRoundedRect({44, 38, 14, 48}, 4, white);
            c.FillRoundedRect({70, 38, 14, 48}, 4, white);
        });
    });
    engine::art::Register(kIconHelp, [white] {
        return Icon([white](Canvas2D& c) {
            // The hook starts at the left, runs over the top and ends 40 degrees past the right,
            // hence 400. The stem begins at y 66, the lowest point of that circle (50 + 16).
            c.StrokeArc({64, 50}, 16, 180, 400, 10, white);
            c.Line({64, 66}, {64, 74}, 10, white);
            c.FillCircle({64, 90}, 6, white);
        });
    });
    engine::art::Register(kIconSoundOn, [white] {
        return Icon([white](Canvas2D& c) {
            Speaker(c);
            // Both waves share a centre on the cone's wide edge, so they stay parallel.
            c.StrokeArc({66, 62}, 16, -50, 50, 6, white);
            c.StrokeArc({66, 62}, 28, -50, 50, 6, white);
        });
    });
    engine::art::Register(kIconSoundOff, [white] {
        return Icon([white](Canvas2D& c) {
            Speaker(c);
            c.Line({76, 50}, {96, 74}, 7, Hex(0xff6b5b));
            c.Line({96, 50}, {76, 74}, 7, Hex(0xff6b5b));
        });
    });
    engine::art::Register(kIconHome, [white] {
        return Icon([white](Canvas2D& c) {
            c.FillPolygon(std::vector<Point>{{64, 30}, {96, 60}, {32, 60}}, white);
            c.FillRoundedRect({42, 58, 44, 32}, 4, white);
            // The door takes the disc gradient's lower green, so it looks cut out of the wall;
            // both end at y 90.
            c.FillRoundedRect({58, 70, 12, 20}, 2, Hex(0x4caf50));
        });
    });
    engine::art::Register(kIconBack, [white] {
        return Icon([white](Canvas2D& c) {
            c.Polyline(std::vector<Point>{{72, 38}, {48, 62}, {72, 86}}, 12, white);
        });
    });
    engine::art::Register(kHandHint, [] {
        Canvas2D c(128, 128);
        const Path finger = Path().RoundedRect({52, 14, 26, 66}, 13);
        const Path palm = Path().RoundedRect({40, 58, 56, 56}, 20);
        // The palm comes first, so the finger's fill hides the palm's outline where they overlap.
        // Stroking before filling leaves only the outer half of each line showing.
        for (const Path* p : {&palm, &finger}) {
            c.Stroke(*p, 6, Hex(0x5a3300));
            c.Fill(*p, Hex(0xfff4d6));
        }
        // The ring is centred on the finger's middle line, x 52 + 13 = 65, near its tip, to mark
        // the touch.
        c.StrokeCircle({65, 22}, 22, 4, Hex(0xffffff, 0.7f));
        return c.ToPicture();
    });
    engine::art::Register(kStageGlow, [] { return engine::art::ui::Glow(256); });
}

}  // namespace keeper::art
