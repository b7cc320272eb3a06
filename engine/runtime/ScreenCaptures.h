// ScreenCaptures: the screen shares that wait for their frame to be drawn. ShareScreen adds
// one; the drawing backend (Window, Offscreen) captures the frame it has just drawn and hands it
// to the host's share sheet; a share whose frame ended with nothing drawing it fails at the
// start of the next frame, with a log line and a toast. The Runtime owns one and installs it.
#pragma once

#include "engine/host/SharedImage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScreenCaptures {
public:
    // The toast of a share that found no picture.
    static constexpr std::string_view kFailedToast = "截图失败";

    struct Request {
        std::string imageName;
        std::string message;
        std::string subject;
        bool frameEnded = false;  // its frame is over: the next draw is its last chance
    };

    // `captures` is not owned and must outlive its installation; nullptr uninstalls it.
    static void Install(ScreenCaptures* captures);
    static ScreenCaptures* installed();

    void Add(Request request);
    bool pending() const { return !requests_.empty(); }

    // Called by a drawing backend once a frame is drawn: when shares wait, `capture` reads the
    // frame (once, for all of them) and every waiting share goes to the host with it; a capture
    // that gives nothing fails them.
    void Fulfil(const std::function<std::optional<SharedImage>()>& capture);
    // The frame is over (FramePhase::FrameEnd): the waiting shares belong to it now.
    void EndFrame();
    // A new frame begins: the shares of the frame before were never drawn.
    void FailUndrawn();
    // Every waiting share fails for `why` (the runtime is going).
    void FailAll(std::string_view why);

private:
    static void Fail(const Request& request, std::string_view why);

    std::vector<Request> requests_;
};

// For drawing backends: a share waits for the frame just drawn.
bool ScreenCapturePending();
// ScreenCaptures::Fulfil on the installed captures; nothing when none is installed.
void FulfilScreenCaptures(const std::function<std::optional<SharedImage>()>& capture);

}  // namespace engine
