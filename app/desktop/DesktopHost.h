// DesktopHost: the window's stand-in for the phone's host activity. Each request shows its host
// screen in the game window — an interstitial advert, a rewarded video, a payment sheet, the
// rating and exchange-code dialogs, toasts, the "more games" page — and what the person does
// there is posted as the answer. Queries answer at once from the switches, which the F1 panel
// changes. Like RecordingHost it records every call. A shared picture is saved by its
// ShareSheet, which says where in a toast.
#pragma once

#include "engine/core/Object.h"
#include "engine/host/AutoHost.h"
#include "engine/host/HostMessageQueue.h"
#include "engine/host/RecordingHost.h"
#include "engine/host/ShareSheet.h"

#include <memory>

namespace arcade {

namespace desktop {
class HostOverlay;
}

// The host's remote switches, first set from the command line (--ui-type, --video, --comment).
using DesktopHostSwitches = engine::AutoHostSwitches;

class DesktopHost : public engine::RecordingHost {
public:
    // `queue` is not owned and must outlive the host.
    explicit DesktopHost(engine::HostMessageQueue& queue, DesktopHostSwitches switches = {});
    // Takes its screens off the window.
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    void Call(std::string_view method, std::vector<engine::HostArg> args) override;
    // Records "share"(imageName, message, subject), saves the picture and toasts where it went
    // or that it failed (as "showToast", recorded too).
    void Share(engine::SharedImage image, std::string imageName, std::string message,
               std::string subject) override;
    engine::ShareSheet& shareSheet() { return shareSheet_; }
    // "gameExit" was called: the window closes.
    bool exitRequested() const override { return exitRequested_; }

    // Opens or closes the switches panel; the window calls it on F1.
    void ToggleSettings();
    // What the queries answer now.
    const DesktopHostSwitches& switches() const { return *switches_; }

    // The overlay the screens are shown in, made on first use and again when something removed
    // it (a scene load that took it, a destroy); nullptr while no engine runs.
    desktop::HostOverlay* Overlay();

private:
    bool AnswerQuery(std::string_view method);
    bool ShowScreen(std::string_view method, const std::vector<engine::HostArg>& args);

    engine::HostMessageQueue& queue_;
    // Shared with the overlay's switches panel; kept here so that a remade overlay shows them.
    std::shared_ptr<DesktopHostSwitches> switches_;
    engine::Ref<desktop::HostOverlay> overlay_;
    engine::ShareSheet shareSheet_;
    bool exitRequested_ = false;
};

}  // namespace arcade
