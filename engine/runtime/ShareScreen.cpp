/*
 * Queues a share on the installed captures, or reports failure by log and toast when there are
 * none; the picture is taken later, when a backend calls Fulfil.
 */
#include "engine/runtime/ShareScreen.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/runtime/ScreenCaptures.h"

namespace engine {

void ShareScreen(std::string imageName, std::string message, std::string subject) {
    ScreenCaptures* captures = ScreenCaptures::installed();
    if (!captures) {
        log::Error("share: no screenshot of \"{}\": no runtime is running", imageName);
        Host::Call("showToast", {std::string(ScreenCaptures::kFailedToast)});
        return;
    }
    // Logged before imageName is moved away below.
    log::Info("share: \"{}\" waits for the frame to be drawn", imageName);
    captures->Add({std::move(imageName), std::move(message), std::move(subject)});
}

}  // namespace engine
