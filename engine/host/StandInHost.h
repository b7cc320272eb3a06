// StandInHost: what every stand-in for the phone's host activity shares — it logs and records
// each call (as RecordingHost), saves a shared picture through its ShareSheet and says where in
// a toast, and keeps the flag a request to leave the app raises. What it answers is up to the
// host built on it.
#pragma once

#include "engine/host/RecordingHost.h"
#include "engine/host/ShareSheet.h"

namespace engine {

class StandInHost : public RecordingHost {
public:
    // Logs the call and records it.
    void Call(std::string_view method, std::vector<HostArg> args) override;
    // Records "share"(imageName, message, subject), saves the picture and toasts the outcome
    // ("showToast", recorded too).
    void Share(SharedImage image, std::string imageName, std::string message,
               std::string subject) override;

    ShareSheet& shareSheet() { return shareSheet_; }
    bool exitRequested() const override { return exitRequested_; }

protected:
    void RequestExit() { exitRequested_ = true; }

private:
    ShareSheet shareSheet_;
    bool exitRequested_ = false;
};

}  // namespace engine
