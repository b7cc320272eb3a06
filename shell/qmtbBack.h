// qmtbBack: the mini-bot arena's back button; it returns to the hub the stored UI type names.
#pragma once

#include "engine/core/Component.h"

class qmtbBack : public engine::Component {
public:
    void Back();
};
