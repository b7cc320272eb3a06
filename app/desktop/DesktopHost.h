// DesktopHost: the window's stand-in for the phone's host activity. Each request shows its host
// screen in the game window — an interstitial advert, a rewarded video, a payment sheet, the
// rating and exchange-code dialogs, toasts, the "more games" page — and what the person does
// there is posted as the answer. What each request is answered with comes from the host
// protocol's table; queries answer at once from the switches, which the F1 panel changes. It
// records every call and saves shared pictures like every stand-in host.
#pragma once

#include "engine/core/Object.h"
#include "engine/host/HostMessageQueue.h"
#include "engine/host/StandInHost.h"
#include "shell/HostProtocol.h"

#include <functional>
#include <memory>
#include <string>

namespace arcade {

namespace desktop {
class HostOverlay;
using SessionSaver = std::function<std::string()>;
}  // namespace desktop

// The host's remote switches, first set from the command line (--ui-type, --video, --comment).
using DesktopHostSwitches = HostSwitches;

class DesktopHost : public engine::StandInHost {
public:
    // `queue` is not owned and must outlive the host.
    explicit DesktopHost(engine::HostMessageQueue& queue, DesktopHostSwitches switches = {});
    // Takes its screens off the window.
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    void Call(std::string_view method, std::vector<engine::HostArg> args) override;

    // Opens or closes the switches panel; the window calls it on F1.
    void ToggleSettings();
    // What the panel's "save a recording" button does (app/main.cpp).
    void SetSessionSaver(desktop::SessionSaver saver) { *saver_ = std::move(saver); }
    // What the queries answer now.
    const DesktopHostSwitches& switches() const { return *switches_; }

    // The overlay the screens are shown in, made on first use and again when something removed
    // it (a scene load that took it, a destroy); nullptr while no engine runs.
    desktop::HostOverlay* Overlay();

private:
    // Shows the screen of a request, when it has one.
    void ShowScreen(const HostMethod& request, std::vector<engine::HostArg> args);

    engine::HostMessageQueue& queue_;
    // Shared with the overlay's switches panel; kept here so that a remade overlay shows them.
    std::shared_ptr<DesktopHostSwitches> switches_;
    std::shared_ptr<desktop::SessionSaver> saver_ = std::make_shared<desktop::SessionSaver>();
    engine::Ref<desktop::HostOverlay> overlay_;
};

}  // namespace arcade
