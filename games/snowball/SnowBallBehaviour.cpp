/*
 * Runs a snowball from growing in a holder's hands to bursting on another ball or a character. A
 * ball is created as a child of its holder, and that parent link decides its state: with it the
 * ball spins and grows while the holder moves, without it the ball counts as shot. Collisions
 * split into ball and character cases, which stun the victim first and then push it. Mydad
 * outlives the release, so a shot ball can still name its shooter.
 */
#include "games/snowball/SnowBallBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Builders.h"
#include "engine/tween/Tweens.h"
#include "games/snowball/AIBehaviour.h"
#include "games/snowball/ArenaContent.h"
#include "games/snowball/ArenaSound.h"
#include "games/snowball/OurPlayerMovement.h"

#include <glm/geometric.hpp>

namespace {

constexpr float kGrowth = 20;         // times the scale a held ball reaches...
constexpr float kGrowthSeconds = 10;  // ...after this much moving
// Local position at the end of the growth; the centre moves along with the scale as the ball gets
// bigger.
constexpr float kHeldTopY = 2.35f;
constexpr float kHeldTopZ = 3.46f;
constexpr float kSpinDegrees = 100;  // per second about the local x axis
constexpr float kPlayerMoving = 1;   // m/s of the body
constexpr float kBotMoving = 0.5f;   // m/s of the agent
constexpr float kLostDepth = -10;
constexpr float kEven = 0.2f;  // within ±20 % two balls are an even pair
constexpr float kUpForce = 700;
constexpr float kHeldForce = 1200;     // × the ball's scale × the holder's scale
constexpr float kReleasedForce = 200;  // × the shot direction

bool IsCharacter(const engine::GameObject& o) {
    return o.CompareTag("Target") || o.CompareTag("Player");
}

// A hit stuns a bot (its agent hands it to physics until it lands again) or the player (the
// stick lets go until it touches the arena).
void Stun(engine::GameObject& victim, engine::GameObject* attacker, bool playerKeepsOnlyBots) {
    if (victim.CompareTag("Target")) {
        if (auto* ai = victim.GetComponent<AIBehaviour>()) {
            // The agent is switched off before Push is called, so that it does not steer against
            // the force.
            if (auto* agent = ai->agent.get()) agent->setEnabled(false);
            ai->hold();
            ai->walk = true;
            ai->WhoShootedMe = attacker;
        }
    } else if (auto* player = victim.GetComponent<OurPlayerMovement>()) {
        player->StopMoving = true;
        // With the flag set, as OnBall does, only a bot replaces the recorded hitter. Without it,
        // as in OnCharacter, any attacker does, even a null one.
        if (!playerKeepsOnlyBots || (attacker && attacker->CompareTag("Target")))
            player->WhoShootedMe = attacker;
    }
}

void Push(engine::GameObject& victim, const engine::Vector3& force) {
    if (auto* body = victim.GetComponent<engine::Rigidbody>()) {
        body->AddForce({0, kUpForce, 0});
        body->AddForce(force);
    }
}

// A missing holder counts as scale 1, so the forces multiplied by it stay unchanged.
float ScaleOf(const engine::GameObject* o) {
    return o ? o->transform().localScale().x : 1;
}

}  // namespace

// The holder is passed as parent to Instantiate because Awake reads the parent to find the holder
// and its movers. Start then takes the scale set here as the base of the growth.
engine::GameObject& SnowBallBehaviour::MakeHeld(engine::GameObject& holder,
                                                const engine::Template& ball) {
    engine::GameObject& made = holder.engine().Instantiate(ball, &holder.transform());
    engine::Transform& t = made.transform();
    t.setLocalPosition(arena::kBallLocalPosition);
    t.setLocalRotation(engine::Quaternion(1, 0, 0, 0));
    t.setLocalScale(engine::Vector3(arena::kBallScale));
    return made;
}

void SnowBallBehaviour::GiveNewBall(engine::GameObject& holder, const engine::Template& ball,
                                    std::string_view who) {
    if (!ball) {
        engine::log::Warn("{}: '{}' has no ball template", who, holder.name());
        return;
    }
    MakeHeld(holder, ball);
}

void SnowBallBehaviour::Awake() {
    // OurPlayerMovement::Shoot looks for a child with this name.
    gameObject().setName("Sphere");
    if (engine::Transform* parent = transform().parent()) {
        Mydad = &parent->gameObject();
        // The holder's movers, looked up once: the growth check reads them every frame.
        dadBody_ = parent->gameObject().GetComponent<engine::Rigidbody>();
        dadAgent_ = parent->gameObject().GetComponent<engine::NavMeshAgent>();
    }
    rb = GetComponent<engine::Rigidbody>();
    sphere = GetComponent<engine::SphereCollider>();
}

void SnowBallBehaviour::Start() {
    engine::Transform& t = transform();
    if (engine::Transform* parent = t.parent(); parent && IsCharacter(parent->gameObject())) {
        // The three tweens share one duration, so size and position stay in step and are paused
        // together. A ball that starts at scale 0.05 ends at 1.
        engine::DOScale(t, t.localScale() * kGrowth, kGrowthSeconds);
        engine::DOLocalMoveY(t, kHeldTopY, kGrowthSeconds);
        engine::DOLocalMoveZ(t, kHeldTopZ, kGrowthSeconds);
    }
    StartRoutine(ColliderOnLater());
}

engine::Routine SnowBallBehaviour::ColliderOnLater() {
    // A new ball touches nothing for its first second.
    co_await engine::WaitRealSeconds{1};
    if (engine::SphereCollider* s = sphere.get()) s->setEnabled(true);
}

void SnowBallBehaviour::Update() {
    engine::Transform& t = transform();
    // Losing the parent marks the ball as released for good: from here on it neither spins nor
    // touches its tweens.
    if (!t.parent()) done = true;
    if (!done) {
        t.Rotate({kSpinDegrees * engine::Time::deltaTime(), 0, 0});
        // A held ball grows only while its holder moves.
        float speed = 0;
        float threshold = kBotMoving;
        if (engine::GameObject* dad = Mydad.get()) {
            if (dad->CompareTag("Player")) {
                threshold = kPlayerMoving;
                if (auto* body = dadBody_.get()) speed = glm::length(body->velocity());
            } else if (auto* agent = dadAgent_.get()) {
                speed = glm::length(agent->velocity());
            }
        }
        // The speed must exceed the threshold, so a bot at exactly 0.5 m/s does not grow its ball.
        // A holder that is gone leaves the speed at 0 and pauses the growth.
        if (speed > threshold)
            engine::Tweens::Current().Play(t);
        else
            engine::Tweens::Current().Pause(t);
    }
    if (t.position().y < kLostDepth) gameObject().engine().Destroy(gameObject());
}

// The parent answers for a held ball and the remembered holder for a shot one. The result is null
// if that holder no longer exists.
engine::GameObject* SnowBallBehaviour::Holder() const {
    if (engine::Transform* parent = transform().parent()) return &parent->gameObject();
    return Mydad.get();
}

void SnowBallBehaviour::OnCollisionEnter(engine::Collision& collision) {
    // A destroyed ball lives on until the frame ends, so this flag keeps a second contact from
    // bursting it twice.
    if (CollisionDone) return;
    engine::GameObject* other = collision.gameObject.get();
    if (!other || other == &gameObject()) return;
    if (other->CompareTag("SnowBall"))
        OnBall(*other);
    else if (IsCharacter(*other))
        OnCharacter(*other);
}

// Each ball judges the meeting by its own size. At scale 1 against 0.8 it is bigger, since 1 is
// above 1.2 × 0.8 = 0.96. Against 0.9 the limit is 1.08, so the pair is even and nobody is pushed
// by it. At 0.7 against 1 it is below 0.8 and logs "SmallKilled".
void SnowBallBehaviour::OnBall(engine::GameObject& other) {
    CollisionDone = true;
    const float s = transform().localScale().x;
    const float o = other.transform().localScale().x;
    // Every meeting bursts the ball; only the clearly bigger one pushes the other's holder.
    const bool bigger = !(s <= (1 + kEven) * o);
    if (!bigger) engine::log::Info("{}", s >= (1 - kEven) * o ? "Egall" : "SmallKilled");
    Burst(arena_sound::kBurst);
    engine::Transform* otherHolder = other.transform().parent();
    // If the other ball was already shot it has no holder, and both the stun and the push are
    // skipped.
    if (bigger && otherHolder) {
        engine::GameObject* attacker = Holder();
        engine::GameObject& victim = otherHolder->gameObject();
        Stun(victim, attacker, true);
        const float h = ScaleOf(attacker);
        const bool held = transform().parent() != nullptr;
        // A held ball has a parent, so `attacker` cannot be null in that branch. A shot ball may
        // have lost its shooter and uses the stored direction instead.
        const engine::Vector3 d = held ? attacker->transform().forward() : ShotAngle;
        // With ball scale 0.6 and holder scale 1.5, a held ball pushes with 1080 and a shot one
        // with 1620.
        const float magnitude = held ? kHeldForce * s * h : kHeldForce * s * h * h;
        Push(victim, d * magnitude);
    }
    // Must come before the ball is destroyed, as the parent link tells who gets the new one.
    ReplaceHeld();
    gameObject().engine().Destroy(gameObject());
}

void SnowBallBehaviour::OnCharacter(engine::GameObject& character) {
    Burst(arena_sound::kHit);
    CollisionDone = true;
    engine::log::Info("Killllllllllllllllllllllllllllllllllllll");
    engine::GameObject* attacker = Holder();
    Stun(character, attacker, false);
    const bool held = transform().parent() != nullptr;
    // The push of a held ball grows with both scales: 0.5 held by a character of 1.2 gives 720. A
    // shot ball uses a fixed 200 whatever its size.
    const engine::Vector3 force =
        held ? character.transform().forward() *
                   (kHeldForce * transform().localScale().x * ScaleOf(attacker))
             : ShotAngle * kReleasedForce;
    Push(character, force);
    if (held)
        CollisionDone = false;  // a held ball can strike again
    else
        gameObject().engine().Destroy(gameObject());
}

void SnowBallBehaviour::Burst(const char* sound) {
    ArenaSound::Play(sound);
    if (!ExplosionBallOnBall) return;
    engine::Transform& t = transform();
    engine::GameObject& burst =
        gameObject().engine().Instantiate(ExplosionBallOnBall, t.position(), t.rotation());
    // The powder cloud is as wide as the ball that burst.
    if (auto* particles = burst.GetComponent<engine::ParticleSystem>()) {
        // The world scale is used because a held ball's local scale leaves out its holder's size.
        // At world scale 2 the radius is 1, the particle sizes run from 0.45 to 0.85 and the
        // speeds from 3 to 7.
        const float radius = 0.5f * t.lossyScale().x;
        particles->shape().radius = radius;
        particles->main().startSize = {0.25f + 0.2f * radius, 0.5f + 0.35f * radius};
        particles->main().startSpeed = {2 + radius, 5 + 2 * radius};
    }
}

// Goes through the holder's own createnewball, as each kind of character keeps its own template.
// The burst ball is still a child at this moment, so the holder briefly has two.
void SnowBallBehaviour::ReplaceHeld() {
    engine::Transform* parent = transform().parent();
    if (!parent) return;  // a shot ball: its shooter got a new one at the release
    engine::GameObject& holder = parent->gameObject();
    if (holder.CompareTag("Player")) {
        if (auto* player = holder.GetComponent<OurPlayerMovement>()) player->createnewball();
    } else if (holder.CompareTag("Target")) {
        if (auto* ai = holder.GetComponent<AIBehaviour>()) ai->createnewball();
    }
}
