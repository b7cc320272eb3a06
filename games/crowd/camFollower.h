// camFollower: the follow camera — above and behind the player's leader, pulled farther back
// the more counted objects are in view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "games/crowd/GroupData.h"

class camFollower : public engine::Component {
public:
    static constexpr float kFollow = 20;  // lerp factor a second

    engine::Ref<engine::Transform> target;
    engine::Vector2 remapDistance{15, 30};  // height at 0 and at 100 objects in view
    engine::Vector3 positionOffset{0};
    GroupRef data;

    void Update() override;
    // The camera's height for a count of objects in view.
    float Distance(int objects) const;
};
