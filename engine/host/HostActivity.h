// HostActivity: the phone's host activity as the game sees it. A call names a host method and
// passes its arguments; the host never returns a value, it answers later through messages.
#pragma once

#include "engine/host/HostCall.h"
#include "engine/host/SharedImage.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HostActivity {
public:
    virtual ~HostActivity() = default;
    virtual void Call(std::string_view method, std::vector<HostArg> args) = 0;

    // Opens the platform's share sheet with `image` (named `imageName`) and the `message` and
    // `subject` texts. Only the texts cross the bridge: a host that has no sheet of its own
    // gets them as the call "share"(imageName, message, subject).
    virtual void Share(SharedImage image, std::string imageName, std::string message,
                       std::string subject) {
        (void)image;
        Call("share", {std::move(imageName), std::move(message), std::move(subject)});
    }
    // Opens a web address (a store page, a social page) in the platform's browser. A host
    // without a browser of its own gets it as the call "openURL"(url).
    virtual void OpenURL(std::string url) { Call("openURL", {std::move(url)}); }
};

}  // namespace engine
