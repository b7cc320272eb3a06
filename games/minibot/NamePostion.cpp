/*
 * Start finds the character's OnActorArrow box once, and LateUpdate then lifts this holder to the
 * box's top each frame. Without a parent or a box the holder stays where it is.
 */
#include "games/minibot/NamePostion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"

void NamePostion::Start() {
    engine::Transform* character = transform().parent();
    if (!character) return;
    for (engine::BoxCollider* box :
         character->gameObject().GetComponentsInChildren<engine::BoxCollider>(true))
        if (box->gameObject().name() == "OnActorArrow") {
            SizeOfObject = box;
            return;
        }
}

void NamePostion::LateUpdate() {
    const engine::BoxCollider* box = SizeOfObject.get();
    if (!box) return;
    engine::Vector3 at = transform().position();
    // World bounds already include the kill zone's scale, so growth needs no extra sum here.
    at.y = box->bounds().max().y;
    transform().setPosition(at);
}

std::string NamePostion::NameOf(const engine::GameObject& character) {
    for (const engine::Transform* child : character.transform().children())
        if (child->gameObject().name() == "NameHolder")
            if (const auto* holder = child->gameObject().GetComponent<NamePostion>())
                return holder->name;
    // No holder gives an empty string, the same as a holder not yet named.
    return {};
}
