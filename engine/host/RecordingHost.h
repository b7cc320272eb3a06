// RecordingHost: a stand-in host that writes down every call and never answers; tests and
// `--host record` runs post the answers themselves.
#pragma once

#include "engine/host/HostActivity.h"

#include <vector>

namespace engine {

class RecordingHost : public HostActivity {
public:
    void Call(std::string_view method, std::vector<HostArg> args) override;

    const std::vector<HostCall>& calls() const { return calls_; }
    // The latest call; a call with an empty method when none was made.
    HostCall LastCall() const;
    // The calls so far, oldest first; the record is empty afterwards.
    std::vector<HostCall> TakeCalls();
    void Clear() { calls_.clear(); }
    // "gameExit" was called and this host lets the app leave; a recording host never does.
    virtual bool exitRequested() const { return false; }

private:
    std::vector<HostCall> calls_;
};

}  // namespace engine
