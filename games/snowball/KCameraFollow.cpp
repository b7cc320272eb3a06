#include "games/snowball/KCameraFollow.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kFollow = 0.05f;  // share of the way to the target each physics step
constexpr float kEaseRate = 10;   // offsets ease by step × this

}  // namespace

void KCameraFollow::Start() {
    gameObject().engine().targetFrameRate = 60;
    Yoffset = arena::kCameraYoffset;
    Zoffset = arena::kCameraZoffset;
    newxoffset = Xoffset;
    newyoffset = Yoffset;
    newzoffset = Zoffset;
}

void KCameraFollow::FixedUpdate() {
    engine::Transform* followed = FollowedObject.get();
    if (!followed) return;
    const engine::Vector3 p = followed->position();
    const engine::Vector3 target{p.x + Xoffset, Yoffset, p.z + Zoffset};
    transform().setPosition(engine::math::Lerp(transform().position(), target, kFollow));
    if (Yoffset != newyoffset) {
        const float t = engine::Time::fixedDeltaTime() * kEaseRate;
        Yoffset = engine::math::Lerp(Yoffset, newyoffset, t);
        Zoffset = engine::math::Lerp(Zoffset, newzoffset, t);
    }
}
