// ExfController: an effect that rides on the cube, half a unit above its centre.
#pragma once

#include "engine/core/Component.h"

namespace Tumblor {

class ExfController : public engine::Component {
public:
    void Update() override;
};

}  // namespace Tumblor
