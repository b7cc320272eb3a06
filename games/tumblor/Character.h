// Character: the record on each selectable cube — its place in the line, its name (also the
// stored key of its ownership), its trail colour, its price — and the purchase.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace Tumblor {

class Character : public engine::Component {
public:
    int characterSequenceNumber = 0;  // 1-based, given when the carousel builds its copies
    std::string characterName;        // upper-cased in Awake
    engine::Color trailColor = engine::Color::white;
    int price = 0;
    bool isFree = false;

    void Awake() override;

    bool IsUnlocked() const;
    // Buys the cube with the dash game's coins; true when it is (now) owned.
    bool Unlock();
};

}  // namespace Tumblor
