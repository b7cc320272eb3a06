/*
 * Keeps a trigger circle centred half a unit above the player's position and sets each coin that
 * enters it to follow.
 */
#include "games/tumblor/SuctionAreaController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "games/tumblor/CollectUnitController.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/TumblorShake.h"

namespace Tumblor {

void SuctionAreaController::Awake() {
    cirCollider = engine::Ref<engine::CircleCollider2D>(GetComponent<engine::CircleCollider2D>());
}

void SuctionAreaController::OnEnable() {
    // Chosen at every enable, since the mode may have changed since the last one: mode 0 gets 2.5,
    // the others 8.
    if (engine::CircleCollider2D* c = cirCollider.get())
        c->setRadius(GameManager::gameMode == 0 ? 2.5f : 8.0f);
}

void SuctionAreaController::Update() {
    if (PlayerController* player = ThePlayer()) {
        const engine::Vector3 p = player->transform().position();
        transform().setPosition({p.x, p.y + 0.5f, 0});
    }
}

void SuctionAreaController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Diamond")) return;
    // An object tagged as a coin but without the controller is passed over.
    if (auto* coin = other.gameObject().GetComponent<CollectUnitController>()) coin->IsFollow(true);
}

}  // namespace Tumblor
