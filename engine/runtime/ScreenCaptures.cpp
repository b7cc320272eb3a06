/*
 * Holds screen shares between the request and the drawing that answers them. Add queues one,
 * EndFrame marks those queued as belonging to the frame just over, and a later Fulfil sends them
 * to the host; what is still marked when the next frame starts goes through FailUndrawn instead.
 */
#include "engine/runtime/ScreenCaptures.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"

namespace engine {
namespace {
ScreenCaptures* g_captures = nullptr;
}

void ScreenCaptures::Install(ScreenCaptures* captures) {
    g_captures = captures;
}

ScreenCaptures* ScreenCaptures::installed() {
    return g_captures;
}

void ScreenCaptures::Add(Request request) {
    // A share added between frames starts unmarked, so the next FailUndrawn leaves it alone and it
    // gets that whole frame to be drawn.
    request.frameEnded = false;
    requests_.push_back(std::move(request));
}

void ScreenCaptures::Fulfil(const std::function<std::optional<SharedImage>()>& capture) {
    if (requests_.empty()) return;
    // Taken first: a host that shares again from inside Share waits for the next frame.
    std::vector<Request> due;
    due.swap(requests_);
    std::optional<SharedImage> image = capture();
    for (Request& r : due) {
        if (!image) {
            Fail(r, "the drawn frame could not be read back");
            continue;
        }
        // Logged first, as the call below moves imageName out.
        log::Info("share: \"{}\" captured at {} x {}", r.imageName, image->width, image->height);
        Host::Share(*image, std::move(r.imageName), std::move(r.message), std::move(r.subject));
    }
}

void ScreenCaptures::EndFrame() {
    for (Request& r : requests_) r.frameEnded = true;
}

void ScreenCaptures::FailUndrawn() {
    std::vector<Request> undrawn;
    std::erase_if(requests_, [&](Request& r) {
        if (!r.frameEnded) return false;
        undrawn.push_back(std::move(r));
        return true;
    });
    // Told only after the erase, so a share added from within Host::Call cannot change requests_
    // while it is being walked.
    for (const Request& r : undrawn) Fail(r, "nothing drew the frame (no window, no offscreen)");
}

void ScreenCaptures::FailAll(std::string_view why) {
    std::vector<Request> all;
    all.swap(requests_);
    for (const Request& r : all) Fail(r, why);
}

void ScreenCaptures::Fail(const Request& request, std::string_view why) {
    log::Error("share: no screenshot of \"{}\": {}", request.imageName, why);
    Host::Call("showToast", {std::string(kFailedToast)});
}

bool ScreenCapturePending() {
    return g_captures && g_captures->pending();
}

void FulfilScreenCaptures(const std::function<std::optional<SharedImage>()>& capture) {
    if (g_captures) g_captures->Fulfil(capture);
}

}  // namespace engine
