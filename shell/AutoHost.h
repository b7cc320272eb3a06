// AutoHost: a stand-in host that answers every request at once from the host protocol's table,
// as if the person watched every video, paid every pack and rated the app. Answers go to a
// HostMessageQueue and so reach the bridge before the next frame. It records every call and
// saves shared pictures like every stand-in host.
#pragma once

#include "engine/host/HostMessageQueue.h"
#include "engine/host/StandInHost.h"
#include "shell/HostProtocol.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace arcade {

class AutoHost : public engine::StandInHost {
public:
    // `queue` is not owned and must outlive the host. `exchangeCode` is what a redeemed code
    // is worth.
    explicit AutoHost(engine::HostMessageQueue& queue, HostSwitches switches = {},
                      std::string exchangeCode = "1");

    void Call(std::string_view method, std::vector<engine::HostArg> args) override;

    const HostSwitches& switches() const { return switches_; }

private:
    engine::HostMessageQueue& queue_;
    HostSwitches switches_;
    std::string exchangeCode_;
};

// A runtime's host maker (engine::RuntimeOptions::makeHost) for an AutoHost with `switches`;
// a picture the pictures folder cannot take goes to `fallbackFolder` (empty: nowhere else).
std::function<std::unique_ptr<engine::RecordingHost>(engine::HostMessageQueue&)> AutoHostMaker(
    HostSwitches switches, std::filesystem::path fallbackFolder = {});

}  // namespace arcade
