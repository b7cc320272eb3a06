// KCameraFollow: the round's camera. It trails the player at a fixed height and distance,
// easing toward new offsets when the player grows; it never turns.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class KCameraFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> FollowedObject;  // the player
    float Xoffset = 0;
    float Yoffset = 18;   // absolute height, not above the player
    float Zoffset = -20;  // behind the player along z
    // The offsets the camera eases toward; raised by the player's growth.
    static inline float newxoffset = 0;
    static inline float newyoffset = 18;
    static inline float newzoffset = -20;

    void Start() override;
    void FixedUpdate() override;
};
