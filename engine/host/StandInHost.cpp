#include "engine/host/StandInHost.h"

#include "engine/core/Log.h"

namespace engine {

void StandInHost::Call(std::string_view method, std::vector<HostArg> args) {
    log::Info("host: {}", Describe({std::string(method), args}));
    RecordingHost::Call(method, std::move(args));
}

void StandInHost::Share(SharedImage image, std::string imageName, std::string message,
                        std::string subject) {
    ShareThroughSheet(*this, shareSheet_, image, std::move(imageName), std::move(message),
                      std::move(subject));
}

}  // namespace engine
