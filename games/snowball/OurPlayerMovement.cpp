/*
 * Turns stick and pointer input into movement, facing and shots, and settles what a knock-out
 * means for the player. The fixed step writes the body's velocity, and the frame update reads it
 * back to turn the character, shoot on release and check the depth. SnowBallBehaviour sets
 * StopMoving and WhoShootedMe when a ball hits; the first blocks the stick until the arena is
 * touched, the second names the winner on a loss. Revives, growth and kill counts live in KGlobal,
 * outside the component.
 */
#include "games/snowball/OurPlayerMovement.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"
#include "games/snowball/ArenaContent.h"
#include "games/snowball/ArenaSound.h"
#include "games/snowball/KCameraFollow.h"
#include "games/snowball/KGlobal.h"
#include "games/snowball/SnowBallBehaviour.h"

#include <glm/geometric.hpp>

namespace {

constexpr float kShotForce = 800;
constexpr float kShootableScale = 0.4f;  // local z scale a ball needs before it can be shot
const engine::Vector3 kRevivePoint{25, 0.55f, 0};
constexpr float kCameraBackOff = 1.1f;
// Below this horizontal speed (m/s) the character keeps its facing: a character standing on the
// floor still has contact jitter in its velocity, which would turn it any way at a plain tap.
constexpr float kTurnSpeed = 0.05f;

}  // namespace

void OurPlayerMovement::Start() {
    if (!joystick) joystick = gameObject().engine().FindObjectOfType<engine::Joystick>();
    if (!joystick) engine::log::Warn("OurPlayerMovement: the scene has no joystick");
    rb = GetComponent<engine::Rigidbody>();
}

// While StopMoving is set the velocity is left alone, since writing it here would wipe out the
// push of a hit at the next step.
void OurPlayerMovement::FixedUpdate() {
    engine::Rigidbody* body = rb.get();
    engine::Joystick* stick = joystick.get();
    if (StopMoving || !body || !stick) return;
    const engine::Vector3 v = body->velocity();
    // Only x and z come from the stick; y is kept so that falls and upward pushes go on. With
    // Speed 6 and the stick half way right, x becomes 3 m/s.
    body->setVelocity({stick->Horizontal() * Speed, v.y, stick->Vertical() * Speed});
}

void OurPlayerMovement::Update() {
    if (engine::Rigidbody* body = rb.get(); body && engine::Input::GetMouseButton(0)) {
        const engine::Vector3 v = body->velocity();
        const engine::Vector3 along{v.x, 0, v.z};
        // The direction has no y part, so the character turns about the vertical and does not tilt
        // while it falls.
        if (glm::length(along) > kTurnSpeed) transform().LookAt(transform().position() + along);
    }
    if (engine::Input::GetMouseButtonUp(0)) Shoot();
    if (transform().position().y < arena::kOutDepth) KnockedOut();
}

// Finds the held ball by the name "Sphere", which SnowBallBehaviour::Awake gives to every ball.
// Renaming it in one place only would stop the player from shooting.
void OurPlayerMovement::Shoot() {
    SnowBallChild = nullptr;
    // A ball that burst this frame is still a child until the frame ends: skip it.
    for (engine::Transform* child : transform().children())
        if (child->gameObject().name() == "Sphere" && !child->gameObject().destroyPending()) {
            SnowBallChild = &child->gameObject();
            break;
        }
    engine::GameObject* ball = SnowBallChild.get();
    // A scale of exactly 0.4 is still too small. The ball then stays in hand with its growth
    // untouched.
    if (!ball || !(ball->transform().localScale().z > kShootableScale)) return;
    // The growth tweens must end before the ball is detached, or they would keep pulling it
    // towards its held position and full size.
    engine::Tweens::Current().Kill(*ball);
    ball->transform().SetParent(nullptr, true);
    const engine::Vector3 forward = transform().forward();
    // A released ball has no holder to take a direction from, so its later hits push along this
    // stored one.
    if (auto* behaviour = ball->GetComponent<SnowBallBehaviour>()) behaviour->ShotAngle = forward;
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
        body->setConstraints(engine::RigidbodyConstraints::None);
        body->AddForce(forward * kShotForce);
    }
    ArenaSound::Play(arena_sound::kShot);
    // The replacement comes at the release, which is why SnowBallBehaviour::ReplaceHeld gives
    // nothing for a shot ball.
    createnewball();
}

void OurPlayerMovement::OnCollisionEnter(engine::Collision& collision) {
    if (engine::GameObject* other = collision.gameObject.get(); other && other->CompareTag("Arena"))
        StopMoving = false;
}

void OurPlayerMovement::createnewball() {
    SnowBallBehaviour::GiveNewBall(gameObject(), newball, "OurPlayerMovement");
}

void OurPlayerMovement::Scale() {
    ++KGlobal::addnum;
    if (engine::GameObject* fx = sizeUp.get()) fx->SetActive(true);
    ++KGlobal::PlayerKillsNumber;
    arena::Grow(transform(), KGlobal::addnum);
    // The factor compounds in a static value: three knock-outs put the camera offsets at 1.331
    // times their start.
    KCameraFollow::newyoffset *= kCameraBackOff;
    KCameraFollow::newzoffset *= kCameraBackOff;
    ArenaSound::Play(arena_sound::kGrow);
    Invoke(
        [this] {
            if (engine::GameObject* fx = sizeUp.get()) fx->SetActive(false);
        },
        2);
}

// Spends a revive if there is one and returns before any of the losing steps. Otherwise the
// character is switched off, the hitter's name is recorded and the lose panel opens.
void OurPlayerMovement::KnockedOut() {
    if (KGlobal::revivenum > 0) {
        --KGlobal::revivenum;
        // Back on the arena; the body keeps its velocity.
        transform().setPosition(kRevivePoint);
        if (engine::Rigidbody* body = rb.get()) body->setPosition(kRevivePoint);
        if (engine::GameObject* fx = sizeUp1.get()) fx->SetActive(true);
        ArenaSound::Play(arena_sound::kGrow);
        Invoke(
            [this] {
                if (engine::GameObject* fx = sizeUp1.get()) fx->SetActive(false);
            },
            5);
        return;
    }
    ArenaSound::Play(arena_sound::kFall);
    gameObject().SetActive(false);
    if (engine::GameObject* hitter = WhoShootedMe.get()) {
        const auto& children = hitter->transform().children();
        // The hitter's name is read from its first child, so the name anchor must stay ahead of
        // the ball and any other child.
        if (!children.empty())
            KGlobal::ByKillName = children.front()->gameObject().name();
        else
            engine::log::Warn("OurPlayerMovement: '{}' has no name anchor", hitter->name());
    }
    engine::Host::Call("show_Inter_Ad");
    if (engine::GameObject* panel = lose.get())
        panel->SetActive(true);
    else
        engine::log::Warn("OurPlayerMovement: the round is lost but the scene has no lose panel");
}
