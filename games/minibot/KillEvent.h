// KillEvent: a character's kill zone. A rival whose trail is strictly shorter that enters it is
// out: a bot's mini-bots join the attacker, the player's are left standing and the round ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class ControlScript;

class KillEvent : public engine::Component {
public:
    static inline bool isend = false;  // the player is out; cleared once the end has shown

    engine::Template particleExplosion;      // the burst, tinted in the victim's colours
    engine::Ref<engine::GameObject> text;    // the end text, shown when the player is out
    engine::Ref<engine::GameObject> button;  // its continue button

    void OnTriggerEnter(engine::Collider& other) override;

    // Eliminations are ignored while more than this many seconds are left.
    static constexpr int kGraceUntil = 104;

private:
    void Burst(engine::Transform& at, const ControlScript& victim);
    void EliminateBot(engine::GameObject& victim, ControlScript& loser, ControlScript& winner,
                      engine::Transform& at);
    void EliminatePlayer(engine::GameObject& victim, ControlScript& loser, engine::Transform& at);
};
