// StandInHost: what every stand-in for the phone's host activity shares — it logs and records
// each call (as RecordingHost), saves a shared picture through its ShareSheet and says where in
// a toast, and keeps the flag a request to leave the app raises. What it answers is up to the
// host built on it.
#pragma once

#include "engine/host/RecordingHost.h"
#include "engine/host/ShareSheet.h"

#include <functional>

namespace engine {

class StandInHost : public RecordingHost {
public:
    // Logs the call and records it.
    void Call(std::string_view method, std::vector<HostArg> args) override;
    // Records "share"(imageName, message, subject), saves the picture and toasts the outcome
    // ("showToast", recorded too).
    void Share(SharedImage image, std::string imageName, std::string message,
               std::string subject) override;

    // Records "openURL"(url). An http or https address (WebAddress.h) goes to the browser when
    // one is set (the window's), else it is only logged; anything else is refused with a log
    // line, so no other kind of address (a file, a program's scheme) is ever opened.
    void OpenURL(std::string url) override;
    // Opens a checked address; false when it could not.
    using Browser = std::function<bool(const std::string& url)>;
    void setBrowser(Browser browser) { browser_ = std::move(browser); }
    ShareSheet& shareSheet() { return shareSheet_; }
    bool exitRequested() const override { return exitRequested_; }

protected:
    void RequestExit() { exitRequested_ = true; }

private:
    ShareSheet shareSheet_;
    Browser browser_;
    bool exitRequested_ = false;
};

}  // namespace engine
