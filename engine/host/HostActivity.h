// HostActivity: the phone's host activity as the game sees it. A call names a host method and
// passes its arguments; the host never returns a value, it answers later through messages.
#pragma once

#include "engine/host/HostCall.h"

#include <string_view>
#include <vector>

namespace engine {

class HostActivity {
public:
    virtual ~HostActivity() = default;
    virtual void Call(std::string_view method, std::vector<HostArg> args) = 0;
};

}  // namespace engine
