/*
 * Steers the player's character and keeps the trail of mini-bots behind a character. The first
 * press of a running round makes the joystick; physics steps turn its axes into the body's
 * velocity, and frames turn the character to face that velocity. FollowTheCollidedPlayer raises
 * NextSlot, then calls GrowAt and Join, while KillEvent moves a beaten bot's mini-bots across
 * through Absorb. NextSlot counts the slots given out rather than the entries of the list, so the
 * two can differ.
 */
#include "games/minibot/ControlScript.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/tween/Builders.h"
#include "engine/ui/Joystick.h"
#include "games/minibot/FollowTheCollidedPlayer.h"
#include "games/minibot/Global.h"
#include "games/minibot/LCameraFollow.h"
#include "games/minibot/MinibotContent.h"
#include "games/minibot/MinibotSound.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

constexpr float kGrowth = 1.2f;
constexpr float kGrowthTime = 0.6f;
constexpr float kCameraBackOff = 1.15f;
// Below this horizontal speed (m/s) the character keeps its facing: contact jitter alone
// would turn it at a plain tap.
constexpr float kTurnSpeed = 0.05f;

// An empty reference counts as serial 0, which puts it before the live mini-bots, whose serials
// start at 1.
bool Earlier(const engine::Ref<FollowTheCollidedPlayer>& a,
             const engine::Ref<FollowTheCollidedPlayer>& b) {
    const FollowTheCollidedPlayer* x = a.get();
    const FollowTheCollidedPlayer* y = b.get();
    return (x ? x->serial : 0) < (y ? y->serial : 0);
}

}  // namespace

void ControlScript::Start() {
    NextSlot = 0;
    rb_ = GetComponent<engine::Rigidbody>();
    if (engine::GameObject* canvas = gameObject().engine().Find("Canvas1"))
        parent = &canvas->transform();
    else if (isPlayer())
        engine::log::Warn("ControlScript: no \"Canvas1\"; the joystick cannot be made");
}

bool ControlScript::isPlayer() const {
    return gameObject().CompareTag("Player");
}

void ControlScript::FixedUpdate() {
    if (!isPlayer() || !Global::gamestart) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::Transform* canvas = parent.get();
        // Made once: `go` guards the creation, so a later press only moves the same stick under
        // the pointer.
        if (!go && canvas && joystick) {
            go = &gameObject().engine().Instantiate(joystick, canvas);
            stick_ = go->GetComponentInChildren<engine::Joystick>();
        }
        if (engine::GameObject* stick = go.get()) {
            const engine::Vector3 at = engine::Input::mousePosition();
            stick->transform().setPosition({at.x, at.y, 0});
            if (engine::Joystick* j = stick_.get()) j->BeginWithPointer(0);
        }
    }
    engine::Joystick* j = stick_.get();
    engine::Rigidbody* body = rb_.get();
    if (!j || !body) return;
    // The body's own y is kept, so falling goes on while the stick sets x and z. Until the first
    // press there is no stick and the velocity is left alone.
    const engine::Vector3 v = body->velocity();
    body->setVelocity({j->Horizontal() * Speed, v.y, j->Vertical() * Speed});
}

void ControlScript::Update() {
    if (!isPlayer() || !Global::gamestart || !engine::Input::GetMouseButton(0)) return;
    engine::Rigidbody* body = rb_.get();
    if (!body) return;
    // Along the ground: the velocity's own height would tip the character over at each bump.
    const engine::Vector3 v = body->velocity();
    // With the height removed, the length test also keeps a zero direction away from LookAt.
    const engine::Vector3 along{v.x, 0, v.z};
    if (glm::length(along) > kTurnSpeed) transform().LookAt(transform().position() + along);
}

engine::Vector2 ControlScript::OffsetOf(int slot) const {
    if (slot >= 0 && slot < static_cast<int>(PlayerOffsetList.size()))
        return PlayerOffsetList[static_cast<size_t>(slot)];
    return minibot::SlotOffset(slot);
}

bool ControlScript::IsGrowthStep(int nextSlot) {
    return nextSlot == 40 || nextSlot == 80 || nextSlot == 120 || nextSlot == 160 ||
           nextSlot == 200;
}

void ControlScript::GrowAt(engine::Transform& part) {
    if (!IsGrowthStep(NextSlot)) return;
    // Aim past the last target, not the scale of this moment: two steps in one absorption each
    // add their 1.2 rather than both aiming at the same size.
    const engine::Vector3 from = grownPart_.get() == &part ? grown_ : part.localScale();
    // From a scale of 1, the step at 40 aims at 1.2 and the step at 80 at 1.44, even if the first
    // tween is still running. A part other than the last one grown starts from its present scale
    // instead.
    grown_ = from * kGrowth;
    grownPart_ = &part;
    engine::DOScale(part, grown_, kGrowthTime);
    if (!isPlayer()) return;
    // The new offsets are shared targets that the camera reads in its own physics step: one growth
    // takes 18 to 20.7 and -25 to -28.75.
    LCameraFollow::newyoffset *= kCameraBackOff;
    LCameraFollow::newzoffset *= kCameraBackOff;
    if (LCameraFollow* camera = LCameraFollow::instance.get()) camera->DoSize();
    MinibotSound::Play(minibot_sound::kGrow);
}

void ControlScript::Join(FollowTheCollidedPlayer& bot) {
    // The entries of mini-bots destroyed since (the surplus past the cap) would break the order
    // the search below relies on.
    std::erase_if(trail, [](const engine::Ref<FollowTheCollidedPlayer>& r) { return !r; });
    engine::Ref<FollowTheCollidedPlayer> ref(bot);
    // A mini-bot taken late may be older than those already listed, so it is put in its place by
    // serial and not at the end.
    trail.insert(std::upper_bound(trail.begin(), trail.end(), ref, Earlier), ref);
}

void ControlScript::Leave(const FollowTheCollidedPlayer& bot) {
    std::erase_if(trail, [&bot](const engine::Ref<FollowTheCollidedPlayer>& r) {
        return r.get() == &bot || !r;
    });
}

// Both lists must already be in creation order, as std::merge needs; on equal serials the trail's
// own entries come first. The caller's list is left empty.
void ControlScript::Absorb(std::vector<engine::Ref<FollowTheCollidedPlayer>>& bots) {
    std::vector<engine::Ref<FollowTheCollidedPlayer>> merged;
    merged.reserve(trail.size() + bots.size());
    std::merge(trail.begin(), trail.end(), bots.begin(), bots.end(), std::back_inserter(merged),
               Earlier);
    trail = std::move(merged);
    bots.clear();
}
