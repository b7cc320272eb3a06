/*
 * Moves the camera one trailing step per fixed tick toward the shared target offsets, keeping the
 * eased height and distance for the next tick.
 */
#include "games/snowball/KCameraFollow.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "shell/TrailingCamera.h"

void KCameraFollow::Start() {
    gameObject().engine().targetFrameRate = 60;
    Yoffset = arena::kCameraYoffset;
    Zoffset = arena::kCameraZoffset;
    // The targets are static and outlive the scene; without this reset, offsets raised in one
    // round would carry into the next.
    newxoffset = Xoffset;
    newyoffset = Yoffset;
    newzoffset = Zoffset;
}

void KCameraFollow::FixedUpdate() {
    engine::Transform* followed = FollowedObject.get();
    if (!followed) return;
    CameraOffsets now{Xoffset, Yoffset, Zoffset};
    TrailStep(transform(), followed->position(), now, {newxoffset, newyoffset, newzoffset});
    Yoffset = now.y;
    Zoffset = now.z;
}
