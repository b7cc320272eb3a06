// FollowTheCollidedPlayer: a mini-bot. Free, it hops where it stands with its trigger on; the
// first character that touches it takes it, gives it its look, and it trails that character at
// a slot of its formation. It hops all the while.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace engine {
class BoxCollider;
class MeshRenderer;
}  // namespace engine

class ControlScript;

class FollowTheCollidedPlayer : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;  // the character it trails
    bool follow = false;                     // trailing
    engine::Vector2 CurrentOffset{0};        // world x and world z from the target
    engine::Ref<engine::MeshRenderer> Myrend;
    // The character whose look it carries (and in whose trail it is listed; a destroyed
    // mini-bot leaves an empty entry there, which every walk of a trail skips).
    engine::Ref<ControlScript> owner;
    uint64_t serial = 0;  // creation order: the order an elimination hands mini-bots over in

    static inline uint64_t created = 0;  // serials given so far

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetTrigger(bool on);

private:
    engine::Routine Hop();
    engine::Routine VanishSoon();

    engine::Ref<engine::BoxCollider> box_;
};
