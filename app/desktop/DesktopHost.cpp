#include "app/desktop/DesktopHost.h"

#include "app/desktop/HostOverlay.h"
#include "app/desktop/Screens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>

namespace arcade {
DesktopHost::DesktopHost(engine::HostMessageQueue& queue, DesktopHostSwitches switches)
    : queue_(queue), switches_(std::make_shared<DesktopHostSwitches>(switches)) {}

DesktopHost::~DesktopHost() {
    // The overlay posts to the queue, which need not outlive this host: take it away first.
    if (desktop::HostOverlay* overlay = overlay_.get())
        overlay->gameObject().engine().DestroyImmediate(overlay->gameObject());
}

void DesktopHost::Call(std::string_view method, std::vector<engine::HostArg> args) {
    StandInHost::Call(method, args);
    const HostMethod* request = FindHostMethod(method);
    if (!request) {
        engine::log::Warn("host: no such host method {}", engine::log::Excerpt(method));
        return;
    }
    // Arguments are checked before anything is shown, so a bad call leaves the open screen.
    if (!ArgsFit(request->args, args)) {
        engine::log::Warn("host: {} needs {}; nothing is shown", method, Describe(request->args));
        return;
    }
    if (request->reply == HostReply::Leave) {
        RequestExit();
    } else if (!request->waits && !request->answer.empty()) {
        queue_.Post(request->answer, AnswerText(*request, *switches_, true));  // a query
    } else {
        ShowScreen(*request, std::move(args));
    }
}

void DesktopHost::ShowScreen(const HostMethod& request, std::vector<engine::HostArg> args) {
    using namespace desktop;
    const std::string_view method = request.method;
    static constexpr std::array kScreens{"show_Inter_Ad",  "show_Inter_Video_Ad", "SDKPay",
                                         "show_Cm_Dialog", "show_Ex_Dialog",      "showToast",
                                         "QV_MoreGame"};
    // Notices and the share have none: the log line of the call is all they need (the picture
    // comes through Share, which saves it).
    if (std::find(kScreens.begin(), kScreens.end(), method) == kScreens.end()) return;
    HostOverlay* overlay = Overlay();
    if (!overlay) {
        engine::log::Warn("host: no running engine to show {} in", method);
        return;
    }
    const auto games = OurGames();
    if (method == "show_Inter_Ad") {
        BuildAdvert(overlay->OpenScreen("HostAdvert", request), *overlay,
                    games[overlay->NextAdvertGame() % games.size()]);
    } else if (method == "show_Inter_Video_Ad") {
        BuildRewardedVideo(overlay->OpenScreen("HostVideo", request), *overlay,
                           games[overlay->NextAdvertGame() % games.size()]);
    } else if (method == "SDKPay") {
        BuildPaySheet(overlay->OpenScreen("HostPay", request), *overlay,
                      std::get<int32_t>(args[1]));
    } else if (method == "show_Cm_Dialog") {
        BuildRatingDialog(overlay->OpenScreen("HostRate", request), *overlay);
    } else if (method == "show_Ex_Dialog") {
        BuildExchangeDialog(overlay->OpenScreen("HostCode", request), *overlay);
    } else if (method == "showToast") {
        overlay->Toast(std::get<std::string>(std::move(args[0])));
    } else {
        BuildMoreGames(overlay->OpenScreen("HostMoreGames", request), *overlay);
    }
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
        overlay =
            &desktop::HostOverlay::Create(engine::Engine::Current(), queue_, switches_, saver_);
        overlay_ = overlay;
    }
    return overlay;
}

}  // namespace arcade
