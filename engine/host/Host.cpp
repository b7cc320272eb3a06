/*
 * Holds the installed host and one observer in file-level globals and forwards each request to the
 * host, or warns and drops it while none is installed. Only Call reports to the observer; Share
 * and OpenURL go straight to the host.
 */
#include "engine/host/Host.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
HostActivity* g_host = nullptr;
std::function<void(const HostCall&)> g_observer;
}  // namespace

void Host::Install(HostActivity* host) {
    g_host = host;
}

bool Host::installed() {
    return g_host != nullptr;
}

void Host::SetCallObserver(std::function<void(const HostCall&)> observer) {
    g_observer = std::move(observer);
}

void Host::Call(std::string_view method, std::vector<HostArg> args) {
    // Comes before the host check, so a call that is then dropped is still observed. The observer
    // gets a copy of args, since they are moved on below.
    if (g_observer) g_observer({std::string(method), args});
    if (!g_host) {
        log::Warn("host call {} dropped: no host is installed",
                  Describe({std::string(method), std::move(args)}));
        return;
    }
    g_host->Call(method, std::move(args));
}

void Host::Share(SharedImage image, std::string imageName, std::string message,
                 std::string subject) {
    if (!g_host) {
        log::Warn("host share of \"{}\" ({} x {}) dropped: no host is installed", imageName,
                  image.width, image.height);
        return;
    }
    g_host->Share(std::move(image), std::move(imageName), std::move(message), std::move(subject));
}

void Host::OpenURL(std::string url) {
    if (!g_host) {
        log::Warn("host: opening {} dropped: no host is installed", log::Excerpt(url));
        return;
    }
    g_host->OpenURL(std::move(url));
}

}  // namespace engine
