// GearController: a gear on a moving sheet, turning 150 degrees a second.
#pragma once

#include "engine/core/Component.h"

namespace Tumblor {

class GearController : public engine::Component {
public:
    void Update() override;
};

}  // namespace Tumblor
