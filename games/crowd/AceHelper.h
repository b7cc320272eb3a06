// AceHelper: runs a callback a number of scaled seconds later, as a timed routine of the
// component it is on (so it stops with that object).
#pragma once

#include "engine/core/Component.h"

#include <functional>

class AceHelper : public engine::Component {
public:
    void waitThenCallback(float time, std::function<void()> callback);
};
