// The desktop host's screens. Each builder fills the empty root the overlay gives
// (HostOverlay::OpenScreen) and answers through the overlay; every button carries the action
// name the driver and the tests press it by.
#pragma once

#include "app/desktop/Catalogue.h"

namespace engine {
class GameObject;
}

namespace arcade::desktop {

class HostOverlay;

// A full-screen house advert for one of our games; "HostAdClose" appears after kAdvertSeconds
// and closes it without an answer.
inline constexpr float kAdvertSeconds = 2;
void BuildAdvert(engine::GameObject& root, HostOverlay& overlay, const GameEntry& game);

// A rewarded video of kVideoSeconds: "HostSkip" answers GetVideoCallback "false" at once; once
// it has played, "HostWatched" answers "true".
inline constexpr float kVideoSeconds = 3;
void BuildRewardedVideo(engine::GameObject& root, HostOverlay& overlay, const GameEntry& game);

// The payment sheet of a shop order: "HostPayConfirm" answers GetPayCallback "true",
// "HostPayCancel" "false".
void BuildPaySheet(engine::GameObject& root, HostOverlay& overlay, int order);

// The rating dialog: "HostRate" answers GetCmCallback "true" (and turns the comment switch
// off), "HostRateLater" "false".
void BuildRatingDialog(engine::GameObject& root, HostOverlay& overlay);

// The exchange-code dialog: "HostCodeSubmit" (or Return in the field) answers GetEx_ID with a
// valid code's value, or toasts that the code is invalid and stays open; "HostCodeCancel"
// closes it.
void BuildExchangeDialog(engine::GameObject& root, HostOverlay& overlay);

// Our six games, with "HostMoreClose".
void BuildMoreGames(engine::GameObject& root, HostOverlay& overlay);

}  // namespace arcade::desktop
