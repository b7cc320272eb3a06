/*
 * Moves a mini-bot between standing free and trailing a character. A touch on its trigger picks
 * the leader, takes a slot from that leader's ControlScript, puts on its look and joins its trail;
 * physics steps then ease it towards the slot. The hop runs beside this as a routine that tweens
 * only the height. `target` says whom it trails and `owner` in whose trail it is listed, and both
 * must change together with that list.
 */
#include "games/minibot/FollowTheCollidedPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Builders.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/MinibotContent.h"
#include "games/minibot/MinibotSound.h"

namespace {

constexpr int kCap = 201;  // past this trail length a new mini-bot joins only for a moment
constexpr float kFollowRate = 10;

}  // namespace

void FollowTheCollidedPlayer::Awake() {
    // Raised before it is read, so the first serial is 1 and 0 stays free for empty references in
    // the trail order.
    serial = ++created;
    box_ = GetComponent<engine::BoxCollider>();
    if (!Myrend) Myrend = GetComponent<engine::MeshRenderer>();
}

void FollowTheCollidedPlayer::Start() {
    StartRoutine(Hop());
}

engine::Routine FollowTheCollidedPlayer::Hop() {
    // The random first wait spreads the hops out, so that a crowd does not jump as one.
    co_await engine::WaitRealSeconds{engine::Random::Range(1.0f, 4.0f)};
    while (true) {
        engine::DOMoveY(transform(), minibot::kHopHigh, 0.15f);
        // Waits out the rise, so the two height tweens do not pull against each other.
        co_await engine::WaitSeconds{0.15f};
        engine::DOMoveY(transform(), minibot::kHopLow, 0.2f);
        co_await engine::WaitRealSeconds{4};
    }
}

engine::Routine FollowTheCollidedPlayer::VanishSoon() {
    co_await engine::WaitRealSeconds{1};
    gameObject().engine().Destroy(gameObject());
}

void FollowTheCollidedPlayer::SetTrigger(bool on) {
    if (engine::BoxCollider* box = box_.get()) box->setEnabled(on);
}

void FollowTheCollidedPlayer::OnTriggerEnter(engine::Collider& other) {
    // A bot's sensing ring only shows it where mini-bots are; it takes none.
    if (other.gameObject().layer() == minibot::kSenseLayer) return;
    // The touching collider sits on a child of the character; the tag and the ControlScript are on
    // its parent.
    engine::Transform* up = other.transform().parent();
    if (!up) return;
    engine::GameObject& toucher = up->gameObject();
    if (!toucher.CompareTag("Player") && !toucher.CompareTag("AI")) return;
    ControlScript* leader = toucher.GetComponent<ControlScript>();
    if (!leader || leader->eliminated) return;
    if (follow) {
        // Touched again while trailing (the triggers all come on when the player is out): it
        // stays with the character whose look and count it belongs to.
        SetTrigger(false);
        return;
    }
    target = &toucher;
    // A mini-bot set free when the player went out still has its old owner, and must leave that
    // trail before another leader lists it.
    if (ControlScript* before = owner.get(); before && before != leader) before->Leave(*this);
    // At a count of 201 the mini-bot still gets slot 201; from 202 on it takes a random near slot
    // and is destroyed after a second, though the count still rises.
    if (leader->NextSlot > kCap) {
        CurrentOffset = leader->OffsetOf(engine::Random::Range(4, 25));
        StartRoutine(VanishSoon());
    } else {
        CurrentOffset = leader->OffsetOf(leader->NextSlot);
    }
    // Raised before GrowAt, which tests the new count: taking slot 39 makes it 40 and sets off the
    // first growth.
    ++leader->NextSlot;
    leader->GrowAt(other.transform());
    if (engine::MeshRenderer* look = Myrend.get()) look->setSharedMaterial(leader->texture);
    follow = true;
    SetTrigger(false);
    // Taken again by the same owner, it is already listed, and a second Join would enter it twice.
    if (owner.get() != leader) {
        owner = leader;
        leader->Join(*this);
    }
    if (leader->isPlayer()) MinibotSound::Play(minibot_sound::kCapture, 0.5f);
}

void FollowTheCollidedPlayer::FixedUpdate() {
    if (!follow) return;
    engine::GameObject* leader = target.get();
    if (!leader) return;  // its leader is gone: it stays where it is
    const engine::Vector3 at = transform().position();
    const engine::Vector3 lead = leader->transform().position();
    // Its own height is kept, which leaves y to the hop. With a step of 0.02 s the factor is 0.2,
    // a fifth of the remaining gap each step.
    const engine::Vector3 to{lead.x + CurrentOffset.x, at.y, lead.z + CurrentOffset.y};
    transform().setPosition(
        engine::math::Lerp(at, to, engine::Time::fixedDeltaTime() * kFollowRate));
}
