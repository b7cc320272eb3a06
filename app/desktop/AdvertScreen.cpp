// The interstitial advert: one of our own games, and a close button that waits a moment.
#include "app/desktop/Countdown.h"
#include "app/desktop/HostOverlay.h"
#include "app/desktop/Screens.h"
#include "app/desktop/SheetKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace arcade::desktop {

// Builds the card under the screen's root, then lets a timer swap the waiting text for the close
// button.
void BuildAdvert(engine::GameObject& root, HostOverlay& overlay, const GameEntry& game) {
    engine::GameObject& card = Card(root, "Card", {{540, 960}, {1000, 1800}}).gameObject();
    engine::GameObject& tag =
        Picture(card, "Tag", {{150, 1790}, {120, 56}}, "ui/button_gray", engine::Color::white)
            .gameObject();
    Label(tag, "Label", {{150, 1790}, {120, 56}}, "广告", 30, colors::kMuted);
    Picture(card, "Poster", {{540, 1250}, {880, 880}}, std::string(game.picture),
            engine::Color::Hex(game.color));
    Label(card, "Name", {{540, 700}, {900, 100}}, std::string(game.name), 76);
    Label(card, "Pitch", {{540, 590}, {900, 70}}, std::string(game.pitch), 38, colors::kMuted);
    Label(card, "Brand", {{540, 470}, {900, 60}}, "口袋街机 · 免费畅玩", 36, colors::kGold);

    engine::Text& wait = Label(card, "Wait", {{880, 1790}, {200, 60}}, "", 34, colors::kMuted,
                               engine::TextAnchor::MiddleRight);
    engine::GameObject& close =
        CloseButton(card, "HostAdClose", {940, 1790}, overlay.Closing()).gameObject();
    // Hidden until onDone, so the advert cannot be closed early; it shares the corner with the
    // waiting text.
    close.SetActive(false);

    // Sits on the screen's root, so it goes away with the screen.
    auto& timer = root.AddComponent<Countdown>(kAdvertSeconds);
    engine::Ref<engine::Text> waitRef(wait);
    engine::Ref<engine::GameObject> closeRef(close);
    timer.onTick = [waitRef](float left) {
        // Rounded up, so 2.1 seconds left reads 3 and 0 appears only when the time is up.
        if (waitRef) waitRef->setText(std::to_string(static_cast<int>(std::ceil(left))) + " 秒");
    };
    timer.onDone = [waitRef, closeRef] {
        if (waitRef) waitRef->gameObject().SetActive(false);
        if (closeRef) closeRef->SetActive(true);
    };
    // Called once by hand, since the label was made empty and would stay so until the timer's
    // first Update.
    timer.onTick(kAdvertSeconds);
}

}  // namespace arcade::desktop
