/*
 * Runs a pooled boss from its entrance to its return to the pool. Each enabling resets the state
 * flags and starts the fall, which sets isMove when it ends. From then on Update adds sideways
 * motion to the bounce: a creep to the left or, while isBack is set, a push to the right. Hits
 * arrive through the trigger callback, which starts the knock-back and loot or, on the last hit,
 * Die. Update and the two scale routines share isJump, which says whether the boss is squashing or
 * stretching.
 */
#include "games/tumblor/BossController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/tumblor/BoundaryController.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/ScoreManager.h"
#include "games/tumblor/SoundManager.h"
#include "games/tumblor/TumblorShake.h"

#include <algorithm>

namespace Tumblor {

namespace {

float Right() {
    BoundaryController* b = BoundaryController::Instance.get();
    return b ? b->right() : 0.0f;
}

}  // namespace

void BossController::Awake() {
    spriteRenderUnit = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

void BossController::OnEnable() {
    BoundaryController* b = BoundaryController::Instance.get();
    leftLimit = (b ? b->left() : 0.0f) + 0.25f;
    isBack = isMove = isDie = false;
    isJump = true;
    if (!bossLevel.empty()) {
        point = engine::Random::Range(0, static_cast<int>(bossLevel.size()));
        const BossLevel& level = bossLevel[static_cast<size_t>(point)];
        healPoint = level.healPoint;
        if (engine::SpriteRenderer* r = spriteRenderUnit.get()) {
            // Only the sprite's name is replaced; its other settings are carried over from the
            // renderer.
            engine::Sprite s = r->sprite();
            s.name = level.sprite;
            r->setSprite(s);
        }
        if (engine::GameObject* part = spikes.get()) part->SetActive(level.spikes);
    }
    // The green and blue lost per hit: 4 hits give 0.2. The lower bound of 1 keeps a level with 0
    // hits from dividing by zero.
    step = 0.8f / static_cast<float>(std::max(1, healPoint));
    StartRoutine(FallDown());
    // A boss coming back from the pool may still carry the red of its last life.
    SetTint(engine::Color::white);
}

engine::Color BossController::Tint() const {
    engine::SpriteRenderer* r = spriteRenderUnit.get();
    return r ? r->color() : engine::Color::white;
}

void BossController::SetTint(engine::Color c) {
    if (engine::SpriteRenderer* r = spriteRenderUnit.get()) r->setColor(c);
}

engine::Routine BossController::FallDown() {
    co_await engine::WaitSeconds{0.2f};
    while (transform().position().y > 0.5f) {
        transform().Translate({0, -10 * engine::Time::deltaTime(), 0}, engine::Space::World);
        co_await engine::NextFrame{};
    }
    isMove = true;
}

void BossController::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    const float y = t.position().y;
    // The bounce runs between heights 0 and 4.5: the floor throws the boss up with force 3, the
    // top turns it down with force 1. The isJump checks keep a scale routine from being started
    // again while the boss stays beyond a limit for several frames.
    if (y <= 0) {
        force = 3;
        index = 1;
        if (!isJump) StartRoutine(JumpAnimation());
    }
    if (y >= 4.5f) {
        force = 1;
        index = -1;
        if (isJump) StartRoutine(FallAnimation());
    }
    t.Translate({0, static_cast<float>(index) * dt * speedVer * force, 0}, engine::Space::World);
    // The force shrinks by 3 per second on the way up and grows at the same rate on the way down,
    // like gravity: 0.2 s after leaving the floor, 3 has become 2.4. Values of 0.6 or less are
    // refused, so a rising boss keeps moving until it reaches the top.
    const float f = force + dt * 3 * static_cast<float>(-index);
    if (f > forceLimit) force = f;

    PlayerController* player = ThePlayer();
    // The bounce above goes on regardless; only the sideways motion waits for the entrance to end
    // and stops once the player is dead.
    if (!isMove || !player || player->IsDie) return;
    const float x = t.position().x;
    if (isBack) {
        // The push ends at posX or 0.9 short of the right edge, whichever comes first. At 2 units
        // per second the usual 0.5 takes a quarter of a second.
        if (x < posX && x < Right() - 0.9f) {
            t.Translate({2 * dt, 0, 0}, engine::Space::World);
        } else {
            isBack = false;
            // A boss still rising when the push ends turns down at once, as if it had reached the
            // top.
            if (isJump) {
                force = 1;
                index = -1;
                StartRoutine(FallAnimation());
            }
        }
    } else if (x > leftLimit) {
        t.Translate({-dt * speedHor / 10, 0, 0}, engine::Space::World);
    }
}

// Moves scale from x to y, so their sum stays the same: from 1 and 1 it ends near 0.7 and 1.3.
// Setting isJump to false also ends a running JumpAnimation, whose loop needs it true, so the two
// do not pull against each other.
engine::Routine BossController::FallAnimation() {
    isJump = false;
    engine::Transform& t = transform();
    while (t.localScale().y < scaleYLimit && !isJump) {
        const float d = elasticity * engine::Time::deltaTime();
        const engine::Vector3 s = t.localScale();
        t.setLocalScale({s.x - d, s.y + d, 1});
        co_await engine::NextFrame{};
    }
}

engine::Routine BossController::JumpAnimation() {
    isJump = true;
    engine::Transform& t = transform();
    while (t.localScale().x < scaleXLimit && isJump) {
        const float d = elasticity * engine::Time::deltaTime();
        const engine::Vector3 s = t.localScale();
        t.setLocalScale({s.x + d, s.y - d, 1});
        co_await engine::NextFrame{};
    }
}

void BossController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player") || isDie) return;
    PlayerController* player = ThePlayer();
    if (!player || player->IsDie) return;
    if (ScoreManager* score = ScoreManager::Instance.get()) score->AddScore(2);
    healPoint -= 1;
    if (healPoint > 0) {
        // With 4 hits, the first leaves 3 * 0.2 = 0.6 for green and blue, the next 0.4, then 0.2.
        const float gb = static_cast<float>(healPoint) * step;
        SetTint({0.8f, gb, gb, 1});
        isBack = true;
        posX = transform().position().x + distanceBack;
        StartRoutine(DropCollect());
        originalPos = transform().position();
        StartRoutine(Shake(transform(), originalPos, shakeDuration, 0.075f));
        return;
    }
    // Set before the delay in Die, so further contacts in that time neither score nor lower the
    // count a second time.
    isDie = true;
    player->RemoveTarget(transform());
    if (GameManager* manager = GameManager::Instance.get()) manager->BossCount -= 1;
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlaySound(sound->hit, true, true, 1);
    StartRoutine(Die(0.1f));
}

engine::Routine BossController::DropCollect() {
    co_await engine::WaitSeconds{0.1f};
    ObjectPool* pool = ObjectPool::Instance.get();
    GameManager* manager = GameManager::Instance.get();
    if (!pool || !manager) co_return;
    const engine::Vector3 at = transform().position();
    // The second draw happens only if the first gives no diamond: chances of 0.5 and 0.2 make a
    // power-up fall in 0.5 * 0.2 = 0.1 of the hits, while fewer than powerMax are counted.
    if (engine::Random::value() < manager->coinFrequency) {
        pool->Place("Diamond", at);
    } else if (engine::Random::value() <= manager->powerUpFrequency &&
               manager->PowerCount < manager->powerMax) {
        // The upper bound is exclusive, so this picks entries 4 to 8 and the array needs at least
        // nine.
        const std::string& type =
            manager->NameObjectArray[static_cast<size_t>(engine::Random::Range(4, 9))];
        if (pool->Place(type, at)) manager->PowerCount += 1;
    }
}

engine::Routine BossController::Die(float) {
    co_await engine::WaitSeconds{0.1f};
    ObjectPool* pool = ObjectPool::Instance.get();
    GameManager* manager = GameManager::Instance.get();
    if (!pool) co_return;
    if (manager) {
        int dropped = 0;
        // The limit is drawn afresh on each pass. With bounds of 2 and 4 the first two coins
        // always drop and a fifth never does.
        while (dropped < engine::Random::Range(manager->minCoinDrop, manager->maxCoinDrop + 1)) {
            engine::Vector3 at = transform().position() + engine::Random::insideUnitSphere();
            at.z = 0;
            pool->Place("Diamond", at);
            ++dropped;
        }
    }
    pool->PoolObject(gameObject());
}

}  // namespace Tumblor
