/*
 * Moves the layer by a share of the camera's travel since the last frame, then moves the rear
 * ground piece ahead when the player reaches the front one. Start records the camera's position so
 * the first Update does not take the whole distance from 0 as travel.
 */
#include "games/tumblor/ScrollingBGController.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/TumblorShake.h"

#include <utility>

namespace Tumblor {

void ScrollingBGController::Start() {
    head = 1;
    tail = 0;
    if (engine::Camera* camera = engine::Camera::main())
        lastCameraX = camera->transform().position().x;
}

void ScrollingBGController::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const float cameraX = camera->transform().position().x;
    transform().Translate({(cameraX - lastCameraX) * paralaxSpeed, 0, 0}, engine::Space::World);
    lastCameraX = cameraX;
    if (wrapWidth > 0 && cameraX - transform().position().x > wrapWidth)
        transform().Translate({wrapWidth, 0, 0}, engine::Space::World);
    PlayerController* player = ThePlayer();
    if (!player || groundTrans.size() < 2) return;
    engine::Transform* headPiece = groundTrans[static_cast<size_t>(head)].get();
    engine::Transform* tailPiece = groundTrans[static_cast<size_t>(tail)].get();
    if (!headPiece || !tailPiece) return;
    // With pieces at x 0 and 5, reaching 5 sends the rear one to 10; the swap then makes 10 the
    // next mark.
    if (player->transform().position().x >= headPiece->position().x) {
        const engine::Vector3 p = tailPiece->position();
        tailPiece->setPosition({p.x + 10, p.y, 0});
        std::swap(head, tail);
    }
}

}  // namespace Tumblor
