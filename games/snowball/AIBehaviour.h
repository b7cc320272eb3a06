// AIBehaviour: a bot of the snowball round. It wanders the arena on its navigation agent,
// pushing its ball ahead of it; a hit stuns it (agent off, physics flings it) until it lands on
// the arena again; below the knock-out depth it is out and credits whoever hit it last.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class NavMeshAgent;
}

class AIBehaviour : public engine::Component {
public:
    int killnumber = 0;      // bots this bot knocked out
    float wanderSpeed = 4;   // m/s along the navigation mesh
    float wanderRadius = 0;  // drawn between 30 and 70 when the bot starts
    engine::Vector3 wanderPoint{0};
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Template newball;  // the ball the bot gets after losing one
    bool isjump = false;       // set 0.2 s after a hit: the next landing ends the stun
    bool walk = true;          // while true the bot does not wander
    engine::Ref<engine::GameObject> WhoShootedMe;  // the character that hit it last

    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::Collision& collision) override;

    // A new ball from `newball`, held ahead of the bot.
    void createnewball();
    // The stun after a hit: after 0.2 s of real time a landing can end it.
    void hold();
    // One growth step of a bot (the counter is shared by every bot of the round).
    void Scale();

private:
    void PickWanderPoint();
    void KnockedOut();
};
