// retry: the mini-bot arena's retry button; it opens the arena "QMTB" again.
#pragma once

#include "engine/core/Component.h"

class retry : public engine::Component {
public:
    void retryy();
};
