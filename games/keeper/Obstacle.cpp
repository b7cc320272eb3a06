/*
 * Runs an obstacle through a cycle: Setup records its designed shape, Spawn resets it hidden at
 * the spawner, Drop shows it, and Update caps its fall and, once it is low enough, puts it back in
 * its pool and calls Spawn again. Rotators and sticks also own separate pieces, which lose their
 * parent and gain a body when they come loose; Spawn has to undo that before anything else.
 */
#include "games/keeper/Obstacle.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "games/keeper/ObstacleSpawnerManager.h"

#include <algorithm>

namespace {

void LimitFall(engine::Rigidbody2D& body, float maxYSpeed) {
    engine::Vector2 v = body.velocity();
    // Downward speeds are negative: with -3.5, a fall of -5 becomes -3.5 while -2 stays, and x is
    // kept.
    if (v.y < maxYSpeed) body.setVelocity({v.x, maxYSpeed});
}

}  // namespace

void Obstacle::Setup() {
    if (setUp_) return;
    setUp_ = true;
    const engine::Vector3 scale = transform().localScale();
    // RandomizeSize works from this and not from the current scale, so repeated spawns do not
    // compound.
    startingScale = {scale.x, scale.y};
    if (compound()) CompoundSetup();
    Spawn();
}

void Obstacle::Update() {
    if (engine::Rigidbody2D* body = rigid.get()) LimitFall(*body, maxYSpeed);
    // A stick's pieces have left the root, so the cap on its body no longer reaches them.
    if (ObstacleType == ObstacleKind::stick)
        for (auto& ref : specialRigids)
            if (engine::Rigidbody2D* body = ref.get()) LimitFall(*body, maxYSpeed);
    const float y = transform().position().y;
    if (y < kTrailOffY && gameObject().activeInHierarchy())
        if (engine::TrailRenderer* trail = arrowTrail.get()) trail->setEnabled(false);
    if (y < kRecycleY && gameObject().activeInHierarchy()) {
        ReAddToList();
        Spawn();
    }
}

void Obstacle::Spawn() {
    // Pieces go back under the root first, so the size, position, turn and hiding that follow
    // reach them too.
    if (compound()) CompoundSpecialSpawn();
    hit = false;
    hitByKepper = false;
    if (!dontScale) RandomizeSize();
    RandomMove();
    RandomRotate();
    Show(false);
    spawned = true;
}

void Obstacle::Drop() {
    Show(true);
    if (ObstacleType == ObstacleKind::stick) SpecialDetach();
}

void Obstacle::Show(bool val) {
    gameObject().SetActive(val);
    if (engine::Rigidbody2D* body = rigid.get()) {
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
    if (engine::TrailRenderer* trail = arrowTrail.get()) {
        if (!val) {
            trail->setEnabled(false);
            trail->Clear();
        } else if (isActiveAndEnabled()) {
            StartRoutine(ShowArrowTrail());
        }
    }
}

engine::Routine Obstacle::ShowArrowTrail() {
    // The trail starts half a second after the drop, emptied first so that no old points are
    // drawn.
    co_await engine::WaitSeconds{0.5f};
    if (engine::TrailRenderer* trail = arrowTrail.get()) {
        trail->Clear();
        trail->setEnabled(true);
    }
}

void Obstacle::ReAddToList() {
    ObstacleSpawnerManager* spawner = ObstacleSpawnerManager::instance.get();
    if (!spawner) return;
    ObstaclePool& pool = spawner->PoolOf(static_cast<int>(ObstacleType));
    // An obstacle is never twice in its pool: an arrow that breaks while falling past the
    // recycling line would otherwise be dropped twice at once later.
    if (std::find(pool.begin(), pool.end(), engine::Ref<Obstacle>(this)) == pool.end())
        pool.push_back(this);
}

void Obstacle::RandomizeSize() {
    const float f = engine::Random::Range(minMaxSize.x, minMaxSize.y);
    // One draw for both axes keeps the proportions: a {2, 1} start with f = 1.5 gives {3, 1.5}.
    const float g = maintainAspectRateo ? f : engine::Random::Range(minMaxSize.x, minMaxSize.y);
    transform().setLocalScale({startingScale.x * f, startingScale.y * g, 1});
}

void Obstacle::RandomMove() {
    engine::Vector3 at{0};
    if (ObstacleSpawnerManager* spawner = ObstacleSpawnerManager::instance.get())
        at = spawner->transform().position();
    if (!dontMove) at.x += engine::Random::Range(minMaxMovement.x, minMaxMovement.y);
    transform().setPosition(at);
}

void Obstacle::RandomRotate() {
    transform().setRotation(engine::Quaternion{1, 0, 0, 0});
    if (!dontRotate)
        transform().setEulerAngles({0, 0, static_cast<float>(engine::Random::Range(0, 360))});
}

void Obstacle::CompoundSetup() {
    const size_t n = specialPieces.size();
    // Filled with defaults for every index, so the arrays stay in step with specialPieces even
    // where a piece is gone.
    specialLocalEuler.assign(n, engine::Vector3{0});
    specialLocalPosition.assign(n, engine::Vector3{0});
    specialLocalScale_.assign(n, engine::Vector3{1});
    specialHits.assign(n, false);
    for (size_t i = 0; i < n; ++i)
        if (engine::GameObject* piece = specialPieces[i].get()) {
            specialLocalEuler[i] = piece->transform().localEulerAngles();
            specialLocalPosition[i] = piece->transform().localPosition();
            specialLocalScale_[i] = piece->transform().localScale();
        }
}

void Obstacle::RemoveSpecialRigids() {
    for (auto& ref : specialRigids)
        if (engine::Rigidbody2D* body = ref.get())
            engine::Engine::Current().DestroyImmediate(*body);
    specialRigids.clear();
}

void Obstacle::CompoundSpecialSpawn() {
    RemoveSpecialRigids();
    engine::Transform* first = nullptr;
    for (size_t i = 0; i < specialPieces.size(); ++i) {
        engine::GameObject* piece = specialPieces[i].get();
        if (!piece) continue;
        engine::Transform* parent = &transform();
        // Later rotator pieces hang from the first: with three, the second and third are its
        // children. If the first is gone, they go to the root.
        if (ObstacleType == ObstacleKind::rotator && i > 0 && first) parent = first;
        piece->transform().SetParent(parent, false);
        if (i == 0) first = &piece->transform();
    }
    std::fill(specialHits.begin(), specialHits.end(), false);
    // Local values count from the parent, so they are restored only after all parents are set.
    for (size_t i = 0; i < specialPieces.size() && i < specialLocalEuler.size(); ++i)
        if (engine::GameObject* piece = specialPieces[i].get()) {
            piece->transform().setLocalEulerAngles(specialLocalEuler[i]);
            piece->transform().setLocalPosition(specialLocalPosition[i]);
            piece->transform().setLocalScale(specialLocalScale_[i]);
        }
}

void Obstacle::SpecialDetach() {
    RemoveSpecialRigids();
    for (auto& ref : specialPieces)
        if (engine::GameObject* piece = ref.get()) {
            piece->transform().SetParent(nullptr);
            specialRigids.push_back(&piece->AddComponent<engine::Rigidbody2D>());
        }
}

void Obstacle::CompoundSpecialHit(engine::GameObject& piece) {
    if (hit) return;
    for (size_t i = 0; i < specialPieces.size() && i < specialHits.size(); ++i) {
        if (specialPieces[i].get() != &piece) continue;
        // A piece counts once; a second touch must not add another body.
        if (specialHits[i]) return;
        specialHits[i] = true;
        // Only a rotator breaks here, as a stick's pieces got their bodies in Drop. Loosening the
        // first piece takes along those still hanging from it.
        if (ObstacleType == ObstacleKind::rotator) {
            piece.transform().SetParent(nullptr);
            specialRigids.push_back(&piece.AddComponent<engine::Rigidbody2D>());
        }
        return;
    }
}
