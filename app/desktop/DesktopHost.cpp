#include "app/desktop/DesktopHost.h"

#include "app/desktop/HostOverlay.h"
#include "app/desktop/Screens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <optional>

namespace arcade {
namespace {

// Notices of where the player is; a phone host uses them for its own bookkeeping.
constexpr std::array<std::string_view, 3> kNotices{"checkSendFlag_Again", "in_Maps_Screen",
                                                   "in_Game_Screen"};

std::optional<int32_t> IntArg(const std::vector<engine::HostArg>& args, size_t index) {
    if (index < args.size())
        if (const auto* value = std::get_if<int32_t>(&args[index])) return *value;
    return std::nullopt;
}

std::optional<std::string> TextArg(const std::vector<engine::HostArg>& args, size_t index) {
    if (index < args.size())
        if (const auto* value = std::get_if<std::string>(&args[index])) return *value;
    return std::nullopt;
}

}  // namespace

DesktopHost::DesktopHost(engine::HostMessageQueue& queue, DesktopHostSwitches switches)
    : queue_(queue), switches_(std::make_shared<DesktopHostSwitches>(switches)) {}

DesktopHost::~DesktopHost() {
    // The overlay posts to the queue, which need not outlive this host: take it away first.
    if (desktop::HostOverlay* overlay = overlay_.get())
        overlay->gameObject().engine().DestroyImmediate(overlay->gameObject());
}

void DesktopHost::Call(std::string_view method, std::vector<engine::HostArg> args) {
    engine::log::Info("host: {}", engine::Describe({std::string(method), args}));
    RecordingHost::Call(method, args);
    if (AnswerQuery(method)) return;
    if (method == "gameExit") {
        exitRequested_ = true;
        return;
    }
    for (std::string_view notice : kNotices)
        if (method == notice) return;  // the log line above is all a notice needs
    if (method == "share") return;     // the picture comes through Share, which saves it
    if (!ShowScreen(method, args)) engine::log::Warn("host: no such host method \"{}\"", method);
}

void DesktopHost::Share(engine::SharedImage image, std::string imageName, std::string message,
                        std::string subject) {
    engine::ShareThroughSheet(*this, shareSheet_, image, std::move(imageName), std::move(message),
                              std::move(subject));
}

bool DesktopHost::AnswerQuery(std::string_view method) {
    const DesktopHostSwitches& s = *switches_;
    if (method == "get_UI_Type") {
        queue_.Post("GetUIType", std::to_string(s.uiType));
    } else if (method == "get_Show_Video_Button") {
        queue_.Post("GetValueOfVideoCallback", std::to_string(s.video));
    } else if (method == "get_Show_Cm_Button") {
        queue_.Post("GetValueOfCommentCallback", std::to_string(s.comment));
    } else if (method == "check_Budan_Now") {
        queue_.Post("GetBudanCallback", "0");  // the desktop owes no payments
    } else if (method == "get_NoTest_BL") {
        queue_.Post("GetPercentCallback", "100");
    } else if (method == "get_Show_Ad_Level") {
        queue_.Post("GetShowAdsLevel", "0");
    } else {
        return false;
    }
    return true;
}

bool DesktopHost::ShowScreen(std::string_view method, const std::vector<engine::HostArg>& args) {
    using namespace desktop;
    static constexpr std::array kScreens{"show_Inter_Ad",  "show_Inter_Video_Ad", "SDKPay",
                                         "show_Cm_Dialog", "show_Ex_Dialog",      "showToast",
                                         "QV_MoreGame"};
    if (std::find(kScreens.begin(), kScreens.end(), method) == kScreens.end()) return false;

    // Arguments are checked before anything is shown, so a bad call leaves the open screen.
    std::optional<int32_t> order;
    std::optional<std::string> text;
    if (method == "SDKPay" && !(order = IntArg(args, 1))) {
        engine::log::Warn("host: SDKPay needs (index, order) as integers; nothing is shown");
        return true;
    }
    if (method == "showToast" && !(text = TextArg(args, 0))) {
        engine::log::Warn("host: showToast needs one text; nothing is shown");
        return true;
    }
    HostOverlay* overlay = Overlay();
    if (!overlay) {
        engine::log::Warn("host: no running engine to show {} in", method);
        return true;
    }
    const auto games = OurGames();
    if (method == "show_Inter_Ad") {
        BuildAdvert(overlay->OpenScreen("HostAdvert"), *overlay,
                    games[overlay->NextAdvertGame() % games.size()]);
    } else if (method == "show_Inter_Video_Ad") {
        BuildRewardedVideo(overlay->OpenScreen("HostVideo"), *overlay,
                           games[overlay->NextAdvertGame() % games.size()]);
    } else if (method == "SDKPay") {
        BuildPaySheet(overlay->OpenScreen("HostPay"), *overlay, *order);
    } else if (method == "show_Cm_Dialog") {
        BuildRatingDialog(overlay->OpenScreen("HostRate"), *overlay);
    } else if (method == "show_Ex_Dialog") {
        BuildExchangeDialog(overlay->OpenScreen("HostCode"), *overlay);
    } else if (method == "showToast") {
        overlay->Toast(std::move(*text));
    } else {
        BuildMoreGames(overlay->OpenScreen("HostMoreGames"), *overlay);
    }
    return true;
}

void DesktopHost::ToggleSettings() {
    if (desktop::HostOverlay* overlay = Overlay())
        overlay->ToggleSettings();
    else
        engine::log::Warn("host: no running engine to show the settings in");
}

desktop::HostOverlay* DesktopHost::Overlay() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    desktop::HostOverlay* overlay = overlay_.get();
    // One that is being destroyed goes at the end of the frame: a new one takes over now.
    if (!overlay || overlay->gameObject().destroyPending()) {
        overlay = &desktop::HostOverlay::Create(engine::Engine::Current(), queue_, switches_);
        overlay_ = overlay;
    }
    return overlay;
}

}  // namespace arcade
