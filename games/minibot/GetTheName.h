// GetTheName: the name screen "GiveYourNameScreen". The end of an edit of its field stores the
// name (an empty one as "Player6042") and opens the arena.
#pragma once

#include "engine/core/Component.h"

#include <string>

class GetTheName : public engine::Component {
public:
    void GetInput(const std::string& name);
};
