// ControlScript: on every character of the mini-bot arena. It holds the trail — the slots its
// mini-bots trail at, how many it has gathered and the mini-bots themselves in creation order —
// and, on the player's character, steers by the joystick made under the first touch.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace engine {
class Joystick;
class Rigidbody;
}  // namespace engine

class FollowTheCollidedPlayer;

class ControlScript : public engine::Component {
public:
    std::vector<engine::Vector2> PlayerOffsetList;  // trail slots (world x, world z)
    int NextSlot = 0;                               // trail length, the next free slot
    float Speed = 0;                                // the player's run speed, m/s
    engine::Template joystick;                      // made under "Canvas1" at the first touch
    engine::Ref<engine::Transform> parent;          // "Canvas1"
    engine::Ref<engine::GameObject> go;             // the joystick once made
    // The look every mini-bot of this character shares; its colour tints the burst too.
    std::shared_ptr<engine::Material> texture;
    // This character's mini-bots in creation order: an elimination hands exactly these over.
    std::vector<engine::Ref<FollowTheCollidedPlayer>> trail;
    bool eliminated = false;  // out of the round (the step it went out included)

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    bool isPlayer() const;
    // Slot `slot`'s offset: from PlayerOffsetList, past its end from the same spiral rule.
    engine::Vector2 OffsetOf(int slot) const;
    // The growth rule after NextSlot has just risen: at 40, 80, 120, 160 and 200 `part` grows to
    // 1.2 times its last target over 0.6 s, and the player's camera backs off and its badge
    // shows.
    void GrowAt(engine::Transform& part);
    // Keeps `bot` in the trail, in creation order; Leave takes it out.
    void Join(FollowTheCollidedPlayer& bot);
    void Leave(const FollowTheCollidedPlayer& bot);
    // Appends `bots` (in creation order) to the trail, keeping the order.
    void Absorb(std::vector<engine::Ref<FollowTheCollidedPlayer>>& bots);

    static bool IsGrowthStep(int nextSlot);

private:
    engine::Ref<engine::Rigidbody> rb_;
    engine::Ref<engine::Joystick> stick_;
    engine::Ref<engine::Transform> grownPart_;
    engine::Vector3 grown_{1};
};
