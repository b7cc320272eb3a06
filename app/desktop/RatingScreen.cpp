// The rating dialog: five stars and an invitation to rate the app.
#include "app/desktop/HostOverlay.h"
#include "app/desktop/Screens.h"
#include "app/desktop/SheetKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace arcade::desktop {

void BuildRatingDialog(engine::GameObject& root, HostOverlay& overlay) {
    engine::GameObject& card = Card(root, "Card", {{540, 960}, {900, 880}}).gameObject();
    Label(card, "Title", {{540, 1310}, {820, 80}}, "喜欢口袋街机吗？", 56);
    for (int i = 0; i < 5; ++i) {
        // Offsets from the middle star put the centres at x = 260, 400, 540, 680 and 820. With
        // stars 110 wide, 30 pixels stay between neighbours.
        engine::Image& star =
            Picture(card, "Star" + std::to_string(i + 1),
                    {{540.0f + static_cast<float>(i - 2) * 140.0f, 1160}, {110, 110}}, "ui/star",
                    engine::Color::white);
        // Picture makes nine-sliced images; a star has to scale as a whole, so the type is
        // replaced here.
        star.type = engine::Image::Type::Simple;
    }
    Label(card, "Message", {{540, 990}, {820, 120}},
          "给我们一个五星好评吧\n你的鼓励是我们最大的动力！", 38, colors::kMuted);
    // The stars have no click handlers, so an answer comes only from these two buttons and carries
    // no star count.
    SheetButton(card, "HostRate", {{540, 800}, {700, 120}}, ButtonStyle::Primary, "去评价",
                overlay.Replying(true));
    SheetButton(card, "HostRateLater", {{540, 640}, {700, 110}}, ButtonStyle::Secondary, "以后再说",
                overlay.Replying(false));
}

}  // namespace arcade::desktop
