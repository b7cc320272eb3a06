/*
 * Decides who goes out when a character's body enters another's kill zone, and carries it out. The
 * zone's parent is the attacker and the entering collider's parent the victim; their NextSlot
 * counts settle the fight. A beaten bot's mini-bots are relabelled one by one, then merged into
 * the winner's trail, and the bot is destroyed. A beaten player ends the round through the flags
 * in Global, Winner and this class.
 */
#include "games/minibot/KillEvent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/EliminationTextBehaviour.h"
#include "games/minibot/FollowTheCollidedPlayer.h"
#include "games/minibot/Global.h"
#include "games/minibot/MinibotSound.h"
#include "games/minibot/TimeBehaviour.h"
#include "games/minibot/Winner.h"

void KillEvent::OnTriggerEnter(engine::Collider& other) {
    // A timer of exactly 104 already lets eliminations through; 105 does not.
    if (TimeBehaviour::timer > kGraceUntil) return;
    engine::Transform* victimRoot = other.transform().parent();
    engine::Transform* attackerRoot = transform().parent();
    // Both colliders hang under a character's root, so a shared parent means the zone has met its
    // own character.
    if (!victimRoot || !attackerRoot || victimRoot == attackerRoot) return;
    engine::GameObject& victim = victimRoot->gameObject();
    ControlScript* loser = victim.GetComponent<ControlScript>();
    ControlScript* winner = attackerRoot->gameObject().GetComponent<ControlScript>();
    // One that went out earlier in this step is gone: it neither falls twice nor wins.
    if (!loser || !winner || loser->eliminated || winner->eliminated) return;
    // Equal trails leave both standing: 12 against 12 changes nothing, while an attacker with 13
    // puts out a victim with 12.
    if (loser->NextSlot >= winner->NextSlot) return;
    if (victim.CompareTag("AI"))
        EliminateBot(victim, *loser, *winner, other.transform());
    else if (victim.CompareTag("Player"))
        EliminatePlayer(victim, *loser, other.transform());
}

void KillEvent::EliminateBot(engine::GameObject& victim, ControlScript& loser,
                             ControlScript& winner, engine::Transform& at) {
    const engine::Ref<engine::GameObject> attacker(winner.gameObject());
    std::vector<engine::Ref<FollowTheCollidedPlayer>> handed;
    handed.reserve(loser.trail.size());
    for (engine::Ref<FollowTheCollidedPlayer>& ref : loser.trail) {
        FollowTheCollidedPlayer* bot = ref.get();
        if (!bot) continue;
        if (engine::MeshRenderer* look = bot->Myrend.get()) look->setSharedMaterial(winner.texture);
        bot->target = attacker;
        // Read before the count rises: a winner at 30 that takes over three mini-bots gives them
        // slots 30, 31 and 32 and ends at 33.
        bot->CurrentOffset = winner.OffsetOf(winner.NextSlot);
        bot->owner = winner;
        ++winner.NextSlot;
        // Only the player grows from what it takes over.
        if (winner.isPlayer()) winner.GrowAt(transform());
        // Collected in the loser's order with empty entries dropped, since Absorb needs creation
        // order.
        handed.push_back(ref);
    }
    loser.trail.clear();
    winner.Absorb(handed);
    ++EliminationTextBehaviour::elimination;
    // The burst reads the loser's material and the collider's position, so it comes before the
    // victim is destroyed.
    Burst(at, loser);
    loser.NextSlot = 0;
    // The flag holds for the contacts still to come in this step: neither a mini-bot nor another
    // kill zone will deal with this character again.
    loser.eliminated = true;
    MinibotSound::Play(minibot_sound::kElimination, winner.isPlayer() ? 1.0f : 0.5f);
    victim.engine().Destroy(victim);
}

void KillEvent::EliminatePlayer(engine::GameObject& victim, ControlScript& loser,
                                engine::Transform& at) {
    // Following stops before the triggers come on, so these mini-bots can be taken by the next bot
    // that touches them; one still trailing a bot just switches its trigger off again. Their owner
    // stays set until then.
    for (engine::Ref<FollowTheCollidedPlayer>& ref : loser.trail)
        if (FollowTheCollidedPlayer* bot = ref.get()) bot->follow = false;
    for (FollowTheCollidedPlayer* bot :
         victim.engine().FindObjectsOfType<FollowTheCollidedPlayer>())
        bot->SetTrigger(true);
    Global::gamestart = false;
    loser.eliminated = true;
    Burst(at, loser);
    // Hidden, not destroyed, and its NextSlot is kept, so Global's ranking still counts the player
    // by its trail.
    victim.SetActive(false);
    if (engine::GameObject* t = text.get()) t->SetActive(true);
    if (engine::GameObject* b = button.get()) b->SetActive(true);
    isend = true;
    Winner::isgameover = true;
    MinibotSound::Play(minibot_sound::kElimination);
}

void KillEvent::Burst(engine::Transform& at, const ControlScript& victim) {
    if (!particleExplosion) return;
    engine::GameObject& fx =
        gameObject().engine().Instantiate(particleExplosion, at.position(), transform().rotation());
    // Without a particle system or a material the burst keeps the colour of its template.
    if (auto* p = fx.GetComponent<engine::ParticleSystem>(); p && victim.texture)
        p->main().startColor = victim.texture->color;
}
