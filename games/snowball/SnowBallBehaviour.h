// SnowBallBehaviour: a snowball. Held, it spins and grows while its holder moves; shot, it
// flies along the shooter's facing. Meeting another ball bursts both (a clearly bigger one
// knocks the other's holder away); meeting a character knocks it away.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

#include <string_view>

namespace engine {
class NavMeshAgent;
class Rigidbody;
class SphereCollider;
}  // namespace engine

class SnowBallBehaviour : public engine::Component {
public:
    bool done = false;                      // set once the ball is no longer held
    bool CollisionDone = false;             // while true further contacts are ignored
    engine::Vector3 ShotAngle{0};           // the shooter's facing at the release
    engine::Ref<engine::GameObject> Mydad;  // the holder at creation; kept after the release
    engine::Template ExplosionBallOnBall;   // the burst
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::SphereCollider> sphere;

    // A fresh ball from `ball`, held by `holder` at its place ahead of it.
    static engine::GameObject& MakeHeld(engine::GameObject& holder, const engine::Template& ball);
    // The same, for a character's new ball after a shot or a burst; `who` names the caller in
    // the warning when the character has no template.
    static void GiveNewBall(engine::GameObject& holder, const engine::Template& ball,
                            std::string_view who);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::Collision& collision) override;

private:
    engine::Ref<engine::Rigidbody> dadBody_;
    engine::Ref<engine::NavMeshAgent> dadAgent_;

    engine::Routine ColliderOnLater();
    // The holder while held, the shooter once released.
    engine::GameObject* Holder() const;
    void OnBall(engine::GameObject& other);
    void OnCharacter(engine::GameObject& character);
    void Burst(const char* sound);
    // The holder of a held ball gets a new one.
    void ReplaceHeld();
};
