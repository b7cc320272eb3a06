// The "more games" page: our six games, each with its picture and one line about it.
#include "app/desktop/HostOverlay.h"
#include "app/desktop/Screens.h"
#include "app/desktop/SheetKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace arcade::desktop {

// Children are placed in canvas pixels, not relative to their row, so the icon and both texts
// repeat the row's y. With six games the rows sit at 1560, 1330, 1100, 870, 640 and 410; the last
// one ends at 310, just above the close button's top edge at 260. A seventh row at 180 would cover
// that button.
void BuildMoreGames(engine::GameObject& root, HostOverlay& overlay) {
    engine::GameObject& card = Card(root, "Card", {{540, 960}, {980, 1760}}).gameObject();
    Label(card, "Title", {{540, 1760}, {900, 90}}, "更多游戏", 60);
    float y = 1560;
    int n = 1;
    for (const GameEntry& game : OurGames()) {
        // The suffix counts from 1 in catalogue order, so reordering the games changes which one
        // "Game1" is.
        engine::GameObject& row = Group(card, "Game" + std::to_string(n++), {{540, y}, {900, 200}});
        Picture(row, "Icon", {{170, y}, {170, 170}}, std::string(game.picture),
                engine::Color::Hex(game.color));
        Label(row, "Name", {{600, y + 40}, {660, 70}}, std::string(game.name), 50, colors::kInk,
              engine::TextAnchor::MiddleLeft);
        Label(row, "Pitch", {{600, y - 35}, {660, 60}}, std::string(game.pitch), 28, colors::kMuted,
              engine::TextAnchor::MiddleLeft);
        y -= 230;
    }
    SheetButton(card, "HostMoreClose", {{540, 200}, {600, 120}}, ButtonStyle::Secondary, "关闭",
                overlay.Closing());
}

}  // namespace arcade::desktop
