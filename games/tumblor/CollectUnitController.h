// CollectUnitController: what coins and power-ups share. In the run they wait where they were
// placed; in the fixed modes they fall to the floor and then fly to the cube. A magnet makes
// them follow the cube; 6 units behind it they go back to the pool.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tumblor {

class CollectUnitController : public engine::Component {
public:
    static constexpr float rangeOut = 6;
    int speedFollow = 5;
    bool isFixed = false;                   // riding on the cube
    engine::Vector2 posItem{0.45f, 0.45f};  // offset from the cube while riding

    bool IsFollow() const { return isFollow_; }
    void IsFollow(bool on) { isFollow_ = on; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Falling();
    bool isFollow_ = false;
};

}  // namespace Tumblor
