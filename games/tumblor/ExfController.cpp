/*
 * Copies the cube's position each frame with y raised by 0.5 and z set to 0, and stays where it is
 * while there is no player.
 */
#include "games/tumblor/ExfController.h"

#include "engine/core/Transform.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/TumblorShake.h"

namespace Tumblor {

void ExfController::Update() {
    if (PlayerController* player = ThePlayer()) {
        const engine::Vector3 p = player->transform().position();
        transform().setPosition({p.x, p.y + 0.5f, 0});
    }
}

}  // namespace Tumblor
