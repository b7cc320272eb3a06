// BackObjectPool: a short-lived effect (the sheet's burst) that goes back to the pool 0.8 s
// after it was taken out.
#pragma once

#include "engine/core/Component.h"

namespace Tumblor {

class BackObjectPool : public engine::Component {
public:
    float t = 0;

    void OnEnable() override { t = 0; }
    void Update() override;
};

}  // namespace Tumblor
