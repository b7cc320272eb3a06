// AutoHost: a stand-in host that answers every request at once, as if the player watched every
// video, paid every pack and rated the app. Answers go to a HostMessageQueue and so reach the
// bridge before the next frame. It also records every call, like RecordingHost. A shared picture
// is saved by its ShareSheet, which says where in a toast.
#pragma once

#include "engine/host/HostMessageQueue.h"
#include "engine/host/RecordingHost.h"
#include "engine/host/ShareSheet.h"

#include <string>

namespace engine {

// The host's remote switches, set from the command line (--ui-type, --video, --comment).
struct AutoHostSwitches {
    int uiType = 1;   // 1: hub "GameStart1", 2: hub "GameStart2"
    int video = 0;    // 1: rewarded-video buttons are shown
    int comment = 0;  // 1: the rating dialog is offered
};

class AutoHost : public RecordingHost {
public:
    using Switches = AutoHostSwitches;

    // `queue` is not owned and must outlive the host.
    explicit AutoHost(HostMessageQueue& queue, AutoHostSwitches switches = {},
                      std::string exchangeCode = "1");

    void Call(std::string_view method, std::vector<HostArg> args) override;
    // Records "share"(imageName, message, subject), saves the picture and toasts the outcome
    // ("showToast", recorded too).
    void Share(SharedImage image, std::string imageName, std::string message,
               std::string subject) override;

    ShareSheet& shareSheet() { return shareSheet_; }

    const AutoHostSwitches& switches() const { return switches_; }
    // "gameExit" was called: the app should quit.
    bool exitRequested() const override { return exitRequested_; }

private:
    HostMessageQueue& queue_;
    AutoHostSwitches switches_;
    std::string exchangeCode_;  // what a redeemed exchange code is worth
    ShareSheet shareSheet_;
    bool exitRequested_ = false;
};

}  // namespace engine
