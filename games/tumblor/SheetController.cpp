/*
 * Runs a breakable sheet through routines that start at every enable, so a sheet reused from the
 * pool draws new hits. One routine adds the gears, another enters the sheet as a target, lowers it
 * to posY and hands over to the up-and-down motion. Player contacts take hits off until the last
 * one marks the sheet broken and leaves the drops and the pooling to DropCollect.
 */
#include "games/tumblor/SheetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/ScoreManager.h"
#include "games/tumblor/TumblorShake.h"

#include <algorithm>

namespace Tumblor {

void SheetController::Awake() {
    spriteRenderUnit = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

void SheetController::OnEnable() {
    broken_ = false;
    healPoint = engine::Random::Range(1, static_cast<int>(sheetState.size()) + 1);
    ShowLook();
    StartRoutine(ActiveMove());
    StartRoutine(FallDown());
}

void SheetController::ShowLook() {
    engine::SpriteRenderer* r = spriteRenderUnit.get();
    // Hits count from 1 and the looks from 0, so 3 hits left show entry 2. Outside that range the
    // picture stays as it was.
    if (!r || healPoint < 1 || healPoint > static_cast<int>(sheetState.size())) return;
    engine::Sprite s = r->sprite();
    s.name = sheetState[static_cast<size_t>(healPoint - 1)];
    r->setSprite(s);
}

engine::Routine SheetController::ActiveMove() {
    // isMove is read only after this wait, which leaves the manager time to set it on a sheet just
    // enabled.
    co_await engine::WaitSeconds{0.1f};
    if (!isMove) co_return;
    ObjectPool* pool = ObjectPool::Instance.get();
    if (!pool) co_return;
    for (int i = 0; i < 2; ++i) {
        const engine::Vector3 at = transform().position();
        if (engine::GameObject* gear =
                pool->Place("Gear", {at.x, at.y + posYGear[static_cast<size_t>(i)], 0}))
            gear->transform().SetParent(&transform());
    }
}

engine::Routine SheetController::FallDown() {
    co_await engine::WaitSeconds{0.2f};
    if (PlayerController* player = ThePlayer()) player->TargetList.emplace_back(transform());
    const float start = transform().position().y;
    float elapsed = 0;
    while (elapsed < 2) {
        engine::Vector3 at = transform().position();
        // The pass after landing is the one that starts the motion, so the loop's 2 seconds must
        // outlast the fall.
        if (at.y <= posY) {
            if (isMove) StartRoutine(MoveVer(speedVer));
            co_return;
        }
        // The factor 0.5 × 5 makes the fall last 0.4 seconds: at 0.2 seconds f is 0.5 and the
        // sheet is halfway down.
        elapsed += engine::Time::deltaTime();
        // Exactly on the height at the end: a float lerp can stop a hair above it, and the
        // moving sheet would then never start to move.
        const float f = std::min(1.0f, elapsed * 0.5f * 5);
        at.y = f >= 1 ? posY : engine::math::Lerp(start, posY, f);
        transform().setPosition(at);
        co_await engine::NextFrame{};
    }
}

engine::Routine SheetController::MoveVer(float speed) {
    // minY must stay below maxY. Otherwise a height between the two skips both inner loops, and
    // the outer one spins without ever waiting for a frame.
    while (true) {
        while (transform().position().y > minY) {
            transform().Translate({0, -speed * engine::Time::deltaTime(), 0}, engine::Space::World);
            co_await engine::NextFrame{};
        }
        while (transform().position().y < maxY) {
            transform().Translate({0, speed * engine::Time::deltaTime(), 0}, engine::Space::World);
            co_await engine::NextFrame{};
        }
    }
}

void SheetController::OnTriggerEnter2D(engine::Collider2D& other) {
    // A broken sheet lingers for its burst: its contacts then count for nothing, or the wave
    // would be counted down (and the sheet pooled) twice.
    if (broken_ || !other.gameObject().CompareTag("Player")) return;
    PlayerController* player = ThePlayer();
    if (!player || player->IsDie) return;
    if (ScoreManager* score = ScoreManager::Instance.get()) score->AddScore(2);
    healPoint -= 1;
    if (healPoint > 0) {
        ShowLook();
        originalPos = transform().position();
        StartRoutine(Shake(transform(), originalPos, shakeDuration, 0.15f));
        return;
    }
    broken_ = true;
    player->RemoveTarget(transform());
    if (GameManager* manager = GameManager::Instance.get()) manager->SheetCount -= 1;
    StartRoutine(DropCollect());
}

engine::Routine SheetController::DropCollect() {
    co_await engine::WaitSeconds{0.05f};
    ObjectPool* pool = ObjectPool::Instance.get();
    GameManager* manager = GameManager::Instance.get();
    if (!pool || !manager) co_return;
    const engine::Vector3 at = transform().position();
    pool->Place("SheetEfx", {at.x, at.y + 1, 0});
    // The second draw happens only when the first fails: with a coin frequency of 0.3 and a
    // power-up frequency of 0.1, a power-up comes in about 0.7 × 0.1 = 7% of breaks.
    if (engine::Random::value() < manager->coinFrequency) {
        pool->Place("Diamond", at);
    } else if (engine::Random::value() <= manager->powerUpFrequency &&
               manager->PowerCount < manager->powerMax) {
        const std::string& type =
            manager->NameObjectArray[static_cast<size_t>(engine::Random::Range(4, 9))];
        // Counted only when the pool really placed one, so a failed placement uses up none of
        // powerMax.
        if (pool->Place(type, at)) manager->PowerCount += 1;
    }
    // The children are listed first, because pooling one may detach it and change the list being
    // walked.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : transform().children())
        children.push_back(&child->gameObject());
    for (engine::GameObject* child : children) pool->PoolObject(*child);
    pool->PoolObject(gameObject());
}

}  // namespace Tumblor
