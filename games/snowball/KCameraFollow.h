// KCameraFollow: the round's camera. It trails the player at a fixed height and distance,
// easing toward new offsets when the player grows; it never turns.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "games/snowball/ArenaContent.h"

namespace engine {
class Transform;
}

class KCameraFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> FollowedObject;  // the player
    float Xoffset = 0;
    float Yoffset = arena::kCameraYoffset;  // absolute height, not above the player
    float Zoffset = arena::kCameraZoffset;  // behind the player along z
    // The offsets the camera eases toward; raised by the player's growth.
    static inline float newxoffset = 0;
    static inline float newyoffset = arena::kCameraYoffset;
    static inline float newzoffset = arena::kCameraZoffset;

    void Start() override;
    void FixedUpdate() override;
};
