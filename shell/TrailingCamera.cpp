#include "shell/TrailingCamera.h"

#include "engine/core/Time.h"

namespace {

constexpr float kFollow = 0.05f;  // share of the way to the target each physics step
constexpr float kEaseRate = 10;   // offsets ease by step × this

}  // namespace

void TrailStep(engine::Transform& camera, engine::Vector3 followed, CameraOffsets& now,
               const CameraOffsets& wanted) {
    const engine::Vector3 target{followed.x + now.x, now.y, followed.z + now.z};
    camera.setPosition(engine::math::Lerp(camera.position(), target, kFollow));
    if (now.y != wanted.y) {
        const float t = engine::Time::fixedDeltaTime() * kEaseRate;
        now.y = engine::math::Lerp(now.y, wanted.y, t);
        now.z = engine::math::Lerp(now.z, wanted.z, t);
    }
}
