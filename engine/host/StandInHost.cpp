/*
 * A generic call is described in the log and then recorded; a share goes to the share sheet along
 * with this host. An address is recorded, checked, then given to the browser callback.
 */
#include "engine/host/StandInHost.h"

#include "engine/core/Log.h"
#include "engine/host/WebAddress.h"

namespace engine {

void StandInHost::Call(std::string_view method, std::vector<HostArg> args) {
    // Needs its own copy of args, because the next line moves them away.
    log::Info("host: {}", Describe({std::string(method), args}));
    RecordingHost::Call(method, std::move(args));
}

void StandInHost::Share(SharedImage image, std::string imageName, std::string message,
                        std::string subject) {
    ShareThroughSheet(*this, shareSheet_, image, std::move(imageName), std::move(message),
                      std::move(subject));
}

void StandInHost::OpenURL(std::string url) {
    // Recorded before the check, so refused addresses are in the record too.
    RecordingHost::Call("openURL", {url});
    if (!IsWebAddress(url)) {
        log::Warn("host: refused to open {}: only http and https addresses are opened",
                  log::Excerpt(url));
        return;
    }
    if (!browser_) {
        log::Info("host: would open {} in a browser", log::Excerpt(url));
        return;
    }
    if (browser_(url))
        log::Info("host: opened {} in the browser", log::Excerpt(url));
    else
        log::Warn("host: the browser did not open {}", log::Excerpt(url));
}

}  // namespace engine
