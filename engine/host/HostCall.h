// The values that cross the bridge to the phone's host activity: a call with its arguments
// (32-bit integers or texts) and an answer message addressed to the bridge by operation name.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using HostArg = std::variant<int32_t, std::string>;

struct HostCall {
    std::string method;
    std::vector<HostArg> args;
    bool operator==(const HostCall&) const = default;
};

struct HostMessage {
    std::string operation;
    std::string argument;
    bool operator==(const HostMessage&) const = default;
};

// "SDKPay(1, 1)" or "showToast(\"金币不足\")", for log lines.
std::string Describe(const HostCall& call);

}  // namespace engine
