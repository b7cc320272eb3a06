/*
 * Moves the cube each frame along one of three paths: sinking when dead, bouncing (and walking
 * once isPlay is set), or dashing. A tap aims at the front of MileStoneList and sets IsDash; later
 * frames move the cube there, and arrival drops that milestone and ends or extends the dash.
 * Squash and stretch run beside this as routines that watch isJump, IsDash and IsDie, so changing
 * those flags can cut an animation short.
 */
#include "games/tumblor/PlayerController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/TrailRenderer.h"
#include "games/tumblor/CharacterManager.h"
#include "games/tumblor/CharacterScroller.h"
#include "games/tumblor/CoinManager.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/ScoreManager.h"
#include "games/tumblor/SoundManager.h"
#include "games/tumblor/TumblorContent.h"

#include <algorithm>
#include <string>

namespace Tumblor {

namespace {

// Takes a pointer to member so that the sound is read only once a SoundManager is known to exist;
// without one nothing plays.
void Play(SoundManager::Sound SoundManager::*which) {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(sound->*which);
}

}  // namespace

void PlayerController::Awake() {
    MileStoneList.clear();
}

void PlayerController::OnEnable() {
    // Both listeners capture this, so their ids are kept for OnDisable to remove them.
    stateListener_ = GameManager::GameStateChanged.AddListener(
        [this](GameState n, GameState o) { OnGameStateChanged(n, o); });
    characterListener_ =
        CharacterScroller::ChangeCharacter.AddListener([this] { ChangeCharAction(); });
}

void PlayerController::OnDisable() {
    GameManager::GameStateChanged.RemoveListener(stateListener_);
    CharacterScroller::ChangeCharacter.RemoveListener(characterListener_);
}

void PlayerController::Start() {
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    IsSuper = IsDash = isPlay = false;
    isJump = true;
    StartRoutine(FallAnimation(0));
    MultiCoin = 1;
    TargetList.clear();
    // The event reports later changes only, so the current character is applied here, after the
    // animator has been found.
    ChangeCharAction();
}

void PlayerController::ChangeCharAction() {
    const auto& cubes = dash_content::Cubes();
    CharacterManager* manager = CharacterManager::Instance.get();
    // The stored index may be anything a damaged store holds: clamp it to the cubes there are.
    const int i = manager ? manager->ClampedIndex()
                          : std::clamp(CharacterManager::CurrentCharacterIndex(), 1,
                                       static_cast<int>(cubes.size())) -
                                1;
    const engine::Color c = engine::Color::Hex(cubes[static_cast<size_t>(i)].trail);
    if (engine::TrailRenderer* t = trail.get()) {
        t->setStartColor(c.WithAlpha(1));
        t->setEndColor(c.WithAlpha(0));
    }
    // Animation names count from 1 and i from 0: without a manager, a stored 3 gives i = 2,
    // cubes[2] and "Character3".
    if (engine::Animator* a = animator.get()) a->Play("Character" + std::to_string(i + 1));
}

void PlayerController::OnGameStateChanged(GameState newState, GameState) {
    if (newState == GameState::Playing) StartRoutine(PlayGame());
}

engine::Routine PlayerController::PlayGame() {
    // Until this wait is over Update neither walks the cube nor reads taps, though the bounce goes
    // on.
    co_await engine::WaitSeconds{0.2f};
    isPlay = true;
}

bool PlayerController::Tapped() const {
    return engine::Input::GetMouseButtonDown(0) ||
           engine::Input::GetKeyDown(engine::KeyCode::Space);
}

void PlayerController::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    if (IsDie) {
        t.Translate({0, -3.5f * dt, 0}, engine::Space::World);
        return;
    }
    // A super chain that ran out of milestones resumes here without a tap: clearing the wait makes
    // runSuper true again, and the cube dashes level from its present height.
    if (waitingForTarget_ && !MileStoneList.empty()) {
        waitingForTarget_ = false;
        targetPoint = {MileStoneList.front(), t.position().y, 0};
    }
    // A super chain with no target left walks on until the manager places the next group.
    const bool runSuper = GameManager::gameMode == 0 && IsSuper && !waitingForTarget_;
    if (!IsDash && !runSuper) {
        // The cooldown grows only outside a dash, so it is in effect counted from the dash's end:
        // with 0.15, the cube must be back to bouncing for longer than that before a tap counts.
        timeTap += dt;
        if (isPlay) {
            MoveHorizontal(dt);
            // With no target left (the fixed modes after the one dash that reached x = 7) a
            // tap has nowhere to go and is ignored.
            if (Tapped() && timeTap > timeCooldown && !MileStoneList.empty()) {
                dir = -1;
                force = 1;
                timeTap = 0;
                // Has to be set before DashAnimation starts, because that routine ends as soon as
                // it finds the flag off.
                IsDash = true;
                targetPoint = {MileStoneList.front(), t.position().y, 0};
                dashRoutine = StartRoutine(DashAnimation());
            }
        }
        // Still runs in the frame of the tap; the dash itself starts moving the cube on the next
        // update.
        Bounce(dt);
        return;
    }
    Dash(speedDash);
}

void PlayerController::MoveHorizontal(float dt) {
    engine::Transform& t = transform();
    const engine::Vector3 p = t.position();
    if (GameManager::gameMode == 0) {
        t.setPosition({p.x + speedHor * dt, p.y, p.z});
    } else if (p.x >= LimitLeft) {
        // Each frame covers a share of the distance left to x = -2: from x = 4 with dt 0.02 that
        // is 0.028 of 6 units, or 0.168. It applies only while x is not left of LimitLeft.
        t.setPosition(engine::math::Lerp(p, engine::Vector3{-2, p.y, 0}, dt * 1.4f));
    }
}

// Vertical speed is dir * speedVer * force. Force shrinks by 3 a second on the way up and grows by
// 3 a second on the way down, which acts as gravity: at speedVer 3 the cube leaves the floor at
// 10.5 units a second and starts down from the top at 3.
void PlayerController::Bounce(float dt) {
    engine::Transform& t = transform();
    const float y = t.position().y;
    if (y <= posYBounce) {
        dir = 1;
        force = 3.5f;
        // The isJump test keeps further frames spent at the floor from starting the squash again
        // once it has begun.
        if (!isJump) StartRoutine(JumpAnimation());
    }
    if (y >= posYFall) {
        dir = -1;
        force = 1;
        if (isJump) StartRoutine(FallAnimation(0));
    }
    t.Translate({0, static_cast<float>(dir) * dt * speedVer * force, 0}, engine::Space::World);
    const float f = force + dt * 3 * static_cast<float>(-dir);
    // Force is not lowered to forceLimit or below, so a rising cube keeps climbing until it
    // reaches posYFall and turns.
    if (f > forceLimit) force = f;
}

void PlayerController::Dash(float speed) {
    if (IsSuper)
        SuperDash(speed);
    else
        NormalDash(speed);
}

void PlayerController::NormalDash(float) {
    engine::Transform& t = transform();
    const engine::Vector3 p = t.position();
    // MoveTowards stops at the target, so arrival is handled one call after the last step. At
    // speedDash 24 and dt 0.02 a step is 0.48: a gap of 2 units takes five calls, and the sixth
    // scores.
    if (p.x < targetPoint.x) {
        t.setPosition(
            engine::math::MoveTowards(p, targetPoint, engine::Time::deltaTime() * speedDash));
        return;
    }
    if (ScoreManager* score = ScoreManager::Instance.get()) score->AddScore(1);
    Play(&SoundManager::dash);
    LimitLeft = targetPoint.x;
    if (!MileStoneList.empty()) MileStoneList.erase(MileStoneList.begin());
    // Lets the next touch of the floor start a squash, and ends a JumpAnimation still running.
    isJump = false;
    IsDash = false;
}

// In the fixed modes it chases the first live target in both axes, and OnTriggerEnter2D counts the
// steps on contact. In the run it goes from milestone to milestone and counts the steps here, on
// arrival.
void PlayerController::SuperDash(float) {
    engine::Transform& t = transform();
    const engine::Vector3 p = t.position();
    const float step = engine::Time::deltaTime() * speedDash;
    if (GameManager::gameMode != 0) {
        engine::Transform* target = FirstTarget();
        if (target && target->position() != p)
            t.setPosition(engine::math::MoveTowards(p, target->position(), step));
        else
            IsDash = false;
        return;
    }
    if (p.x < targetPoint.x) {
        t.setPosition(engine::math::MoveTowards(p, targetPoint, step));
        return;
    }
    if (ScoreManager* score = ScoreManager::Instance.get()) score->AddScore(1);
    // The step is checked before it is spent, so a chain makes one arrival more than StepDash:
    // from 2, the first arrival leaves 1, the second 0, and the third ends the super power. Each
    // one scores.
    if (StepDash <= 0) {
        IsDash = IsSuper = isJump = false;
        waitingForTarget_ = false;
        if (!MileStoneList.empty()) MileStoneList.erase(MileStoneList.begin());
        return;
    }
    Play(&SoundManager::dash);
    IsDash = true;
    StepDash -= 1;
    if (!MileStoneList.empty()) MileStoneList.erase(MileStoneList.begin());
    if (!MileStoneList.empty()) {
        targetPoint = {MileStoneList.front(), p.y, 0};
        return;
    }
    // A chain started on a stale target (the one a plain dash reached) has just dropped the
    // only target there was; the next group's comes when the cube walks up to it.
    waitingForTarget_ = true;
    // Needed along with the wait: with IsDash still set, Update would keep calling Dash on the old
    // target instead of walking.
    IsDash = false;
}

// Prunes the list for good as it searches: a target that was pooled, and so is inactive, must be
// added again when it returns to play.
engine::Transform* PlayerController::FirstTarget() {
    std::erase_if(TargetList, [](const engine::Ref<engine::Transform>& r) {
        return !r || !r->gameObject().activeInHierarchy();
    });
    return TargetList.empty() ? nullptr : TargetList.front().get();
}

void PlayerController::RemoveTarget(const engine::Transform& target) {
    std::erase_if(TargetList, [&](const engine::Ref<engine::Transform>& r) {
        return r.get() == &target || !r;
    });
}

void PlayerController::Die() {
    // Set before the event so that listeners already find the cube dead.
    IsDie = true;
    PlayerDied.Invoke();
}

void PlayerController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsDie) return;
    engine::GameObject& o = other.gameObject();
    if (o.tag().empty()) return;
    if (o.CompareTag("Obstacle")) {
        if (IsSuper) return;
        // DashAnimation writes the scale too, so it is stopped before DieAni takes over.
        StopRoutine(dashRoutine);
        StartRoutine(DieAni(0.05f));
        Die();
    } else if (o.CompareTag("Diamond")) {
        // A coin already returned to the pool is inactive and must not pay twice.
        if (!o.activeInHierarchy()) return;
        Play(&SoundManager::coin);
        if (CoinManager* coins = CoinManager::Instance.get()) coins->AddCoins(MultiCoin);
        if (ObjectPool* pool = ObjectPool::Instance.get()) pool->PoolObject(o);
    } else if (o.CompareTag("Target")) {
        Play(&SoundManager::collide);
        IsDash = false;
        // Each hit costs one step and the count stops at 0, where the super power ends: from 3,
        // the third hit ends it.
        if (StepDash > 0) StepDash -= 1;
        if (StepDash == 0) IsSuper = false;
    }
}

engine::Routine PlayerController::FallAnimation(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Ends a JumpAnimation still running, so the two do not pull the scale in opposite directions.
    // From a square cube, y reaches 1.2 in about 0.31 seconds while x shrinks to 0.8.
    isJump = false;
    engine::Transform& t = transform();
    while (t.localScale().y < scaleYLimit && !isJump && !IsDie) {
        const float d = elasticity * engine::Time::deltaTime();
        const engine::Vector3 s = t.localScale();
        t.setLocalScale({s.x - d, s.y + d, 1});
        co_await engine::NextFrame{};
    }
}

engine::Routine PlayerController::JumpAnimation() {
    isJump = true;
    engine::Transform& t = transform();
    while (t.localScale().x < scaleXLimit && isJump && !IsDie) {
        const float d = elasticity * engine::Time::deltaTime();
        const engine::Vector3 s = t.localScale();
        t.setLocalScale({s.x + d, s.y - d, 1});
        co_await engine::NextFrame{};
    }
}

engine::Routine PlayerController::DashAnimation() {
    engine::Transform& t = transform();
    t.setLocalScale({1, 1, 1});
    while (true) {
        if (!IsDash) {
            StartRoutine(FallAnimation(0.05f));
            co_return;
        }
        if (IsDie) co_return;
        const engine::Vector3 s = t.localScale();
        // At 60 frames a second d is 0.25, so a single step takes x from 1 to 1.25, past the
        // limit, and the shape then holds until the dash ends.
        if (s.x < 1.2f) {
            const float d = 15 * engine::Time::deltaTime();
            t.setLocalScale({s.x + d, s.y - d, 1});
        }
        co_await engine::NextFrame{};
    }
}

// FallAnimation gives up once IsDie is set, so death has its own stretch loop without that test.
engine::Routine PlayerController::DieAni(float seconds) {
    co_await engine::WaitSeconds{seconds};
    isJump = false;
    engine::Transform& t = transform();
    while (t.localScale().y < scaleYLimit) {
        const float d = elasticity * engine::Time::deltaTime();
        const engine::Vector3 s = t.localScale();
        t.setLocalScale({s.x - d, s.y + d, 1});
        co_await engine::NextFrame{};
    }
}

}  // namespace Tumblor
