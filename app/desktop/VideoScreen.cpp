// The rewarded video: a short trailer of one of our games with a countdown and a progress bar;
// it can be skipped at any time, and pays only once it has played.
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
namespace {

constexpr Box kTrack{{540, 780}, {880, 24}};
constexpr Box kButton{{540, 540}, {600, 120}};

}  // namespace

void BuildRewardedVideo(engine::GameObject& root, HostOverlay& overlay, const GameEntry& game) {
    engine::GameObject& card = Card(root, "Card", {{540, 960}, {960, 1240}}).gameObject();
    Label(card, "Title", {{540, 1500}, {880, 80}}, "激励视频", 56);
    engine::GameObject& video =
        Picture(card, "Video", {{540, 1160}, {880, 495}}, "ui/video_frame", engine::Color::white)
            .gameObject();
    // The frame has its play badge in the middle: the game's name goes above it, the pitch below.
    Label(video, "Name", {{540, 1330}, {820, 90}}, std::string(game.name), 64,
          engine::Color::Hex(game.color));
    Label(video, "Pitch", {{540, 990}, {820, 60}}, std::string(game.pitch), 32,
          engine::Color::white);

    engine::Text& status = Label(card, "Status", {{540, 860}, {880, 70}}, "", 44);
    Picture(card, "Track", kTrack, "", colors::kGray);
    engine::Image& fill = Picture(card, "Progress", kTrack, "", colors::kGold);
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.setFillAmount(0);
    Label(card, "Note", {{540, 690}, {880, 60}}, "看完视频即可领取奖励", 34, colors::kMuted);

    engine::GameObject& skip = SheetButton(card, "HostSkip", kButton, ButtonStyle::Secondary,
                                           "跳过", overlay.Replying(false))
                                   .gameObject();
    engine::GameObject& claim = SheetButton(card, "HostWatched", kButton, ButtonStyle::Primary,
                                            "领取奖励", overlay.Replying(true))
                                    .gameObject();
    claim.SetActive(false);

    auto& playback = root.AddComponent<Countdown>(kVideoSeconds);
    engine::Ref<engine::Text> statusRef(status);
    engine::Ref<engine::Image> fillRef(fill);
    engine::Ref<engine::GameObject> skipRef(skip), claimRef(claim);
    playback.onTick = [statusRef, fillRef](float left) {
        if (statusRef)
            statusRef->setText("视频播放中 " + std::to_string(static_cast<int>(std::ceil(left))));
        if (fillRef) fillRef->setFillAmount(1 - left / kVideoSeconds);
    };
    playback.onDone = [statusRef, skipRef, claimRef] {
        if (statusRef) statusRef->setText("播放完成");
        if (skipRef) skipRef->SetActive(false);
        if (claimRef) claimRef->SetActive(true);
    };
    playback.onTick(kVideoSeconds);
}

}  // namespace arcade::desktop
