/*
 * Appends each call to one vector, which TakeCalls empties by a swap, so recording goes on into a
 * fresh list.
 */
#include "engine/host/RecordingHost.h"

namespace engine {

void RecordingHost::Call(std::string_view method, std::vector<HostArg> args) {
    calls_.push_back({std::string(method), std::move(args)});
}

HostCall RecordingHost::LastCall() const {
    return calls_.empty() ? HostCall{} : calls_.back();
}

std::vector<HostCall> RecordingHost::TakeCalls() {
    std::vector<HostCall> out;
    out.swap(calls_);
    return out;
}

}  // namespace engine
