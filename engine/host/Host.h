// Host: process-wide access to the installed host activity, so that any component can call it
// without holding a handle. Without a host a call is logged and dropped.
#pragma once

#include "engine/host/HostActivity.h"

#include <functional>

namespace engine {

class Host {
public:
    Host() = delete;

    // `host` is not owned and must outlive its installation; nullptr uninstalls it.
    static void Install(HostActivity* host);
    static bool installed();
    static void Call(std::string_view method, std::vector<HostArg> args = {});
    // HostActivity::Share on the installed host.
    static void Share(SharedImage image, std::string imageName, std::string message,
                      std::string subject);
    // HostActivity::OpenURL on the installed host.
    static void OpenURL(std::string url);
    // Told of every Call before it reaches the host (a session recorder keeps the calls made
    // from outside the game); an empty function stops it.
    static void SetCallObserver(std::function<void(const HostCall&)> observer);
};

}  // namespace engine
