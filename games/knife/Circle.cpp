/*
 * Runs one disc: it picks the look and a random layout, turns through a list of rotations, takes
 * in the knives that land and bursts after the last one. OnKnifeHit is the centre of it: it fixes
 * the knife to the disc, counts it, and either plays a normal hit or starts Burst. Burst loosens
 * the children, breaks the disc into shards and then asks the round controller for the next level.
 * Knives and apples are children of the disc, so they turn with it until then.
 */
#include "games/knife/Circle.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Builders.h"
#include "engine/tween/Tweens.h"

#include <glm/geometric.hpp>
#include "games/knife/Apple.h"
#include "games/knife/AudioController.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/Knife.h"
#include "games/knife/KnifeBody.h"

#include <cmath>

namespace {

// Levels 6–9, 16–19, … are blue wood.
bool BlueLevel(int stage) {
    // Stage 4 gives 4, plain; stages 5 and 19 give 5 and 9, blue; stage 20 gives 0, plain again.
    return stage % 10 > 4;
}

void PlayAt(engine::ParticleSystem* effect, const engine::Vector3& where) {
    if (!effect) return;
    effect->transform().setPosition(where);
    effect->Play();
}

// Frees a piece of the burst disc: falling, spinning, off its colliders, drawn over the disc.
void Loosen(engine::Rigidbody2D& body, engine::Vector2 impulse) {
    body.setBodyType(engine::RigidbodyType2D::Dynamic);
    body.setGravityScale(2.5f);
    body.setFreezeRotation(false);
    // Gives a spin between -700 and 700, in either direction.
    body.setAngularVelocity(engine::Random::Range(-20.0f, 20.0f) * 35);
    body.AddForce(impulse, engine::ForceMode2D::Impulse);
}

void DrawAboveDisc(engine::GameObject& object) {
    for (auto* r : object.GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->setSortingOrder(knifebody::kAboveDiscSortingOrder);
}

}  // namespace

void Circle::setPosInCircle(engine::CircleCollider2D& circle, engine::Transform& obj, float angle,
                            float spaceBetweenCircleAndObject, float objAngelOffset) {
    // Angles run clockwise from the right: 0 gives the direction (1, 0) and 90 gives (0, -1), the
    // bottom of the disc.
    const float a = (angle + 90) * engine::math::kDeg2Rad;
    const engine::Vector2 d{std::sin(a), std::cos(a)};
    // The object is the disc's child, so the rim is measured from the disc's own origin.
    const engine::Vector2 at =
        circle.offset() + d * (circle.radius() + spaceBetweenCircleAndObject);
    obj.setLocalPosition({at.x, at.y, 0});
    // Subtracting the angle turns the object along with its place on the rim, so it keeps the same
    // tilt to the disc everywhere. A stuck knife, with offset 90, has rotation 0 at the bottom.
    obj.setLocalEulerAngles({0, 0, objAngelOffset - angle});
}

void Circle::Start() {
    if (!isBoss) {
        if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
            engine::Sprite sprite = renderer->sprite();
            sprite.name = BlueLevel(Game2Manager::Stage()) ? blueWoodSprite : woodSprite;
            renderer->setSprite(sprite);
        }
    }
    if (!RandomRotation.empty()) PlayNextRotation();
    PlaceLayout();
}

void Circle::PlayNextRotation() {
    if (RandomRotation.empty()) return;
    // Wraps round the list: with three entries, 2 is followed by 0.
    currentRoationIndex = (currentRoationIndex + 1) % static_cast<int>(RandomRotation.size());
    const RotationVariation& turn = RandomRotation[static_cast<size_t>(currentRoationIndex)];
    // The callback holds a reference instead of a bare pointer, since the disc may be gone when
    // the tween completes.
    engine::Ref<Circle> self(this);
    // Relative, so each turn starts from the angle where the one before it ended.
    rotation_ = engine::DOLocalRotate(transform(), {0, 0, turn.z}, turn.time).SetRelative();
    if (turn.curve.empty())
        rotation_.SetEase(engine::Ease::Linear);
    else
        rotation_.SetEase(turn.curve);
    rotation_.OnComplete([self] {
        if (Circle* c = self.get()) c->PlayNextRotation();
    });
}

void Circle::PlaceLayout() {
    if (RandomLevels.empty()) return;
    GamePlayManager* manager = GamePlayManager::instance.get();
    auto* rim = GetComponent<engine::CircleCollider2D>();
    if (!manager || !rim) {
        engine::log::Warn("disc '{}': no round controller or no circle collider; no layout placed",
                          name());
        return;
    }
    // The integer range leaves out its upper end, so the index is always valid for a list that
    // isn't empty.
    currentLevelndex = engine::Random::Range(0, static_cast<int>(RandomLevels.size()));
    const LevelVariation& layout = RandomLevels[static_cast<size_t>(currentLevelndex)];
    // One roll decides for the whole layout: either all of its apples appear or none.
    if (layout.applePosibility > engine::Random::value() && manager->AppleTemplate) {
        for (float angle : layout.AppleAngles) {
            engine::GameObject& apple = engine::Instantiate(manager->AppleTemplate, &transform());
            setPosInCircle(*rim, apple.transform(), angle, 0.28f, -90);
            apple.transform().setLocalScale(engine::Vector3(1));
        }
    }
    if (!manager->knifeTemplate) return;
    for (float angle : layout.KnifeAngles) {
        engine::GameObject& stuck = engine::Instantiate(manager->knifeTemplate, &transform());
        if (Knife* knife = stuck.GetComponent<Knife>()) {
            // Marks the knife as already thrown and landed. It isn't added to hitedKnife, so it
            // doesn't count towards totalKnife.
            knife->isFire = true;
            knife->isHitted = true;
            knife->SetCollidersEnabled(true);
        }
        // The knife's origin sits 0.12 outside the rim; apples use 0.28.
        setPosInCircle(*rim, stuck.transform(), angle, 0.12f, 90);
        stuck.transform().setLocalScale(engine::Vector3(0.65f));
    }
}

void Circle::OnKnifeHit(Knife& knife) {
    // A knife that lands while the disc is still growing in must not grow with it: the disc
    // takes its full size at once, and the knife moves out with the rim, so it sits as deep in
    // the wood as any other.
    const float before = transform().lossyScale().x;
    growth.Complete();
    // The rim moves out by the radius times the gain in scale: from 0.6 to 1 with radius 2, the
    // knife moves 0.8.
    const float grown = transform().lossyScale().x - before;
    if (grown > 0) {
        if (auto* rim = GetComponent<engine::CircleCollider2D>()) {
            const engine::Vector3 centre = transform().position();
            engine::Vector3 out = knife.transform().position() - centre;
            out.z = 0;
            // A knife at the very centre has no outward direction, and normalizing a zero vector
            // would divide by zero.
            if (glm::length(out) > 1e-4f)
                knife.transform().setPosition(knife.transform().position() +
                                              glm::normalize(out) * (rim->radius() * grown));
        }
    }
    if (engine::Rigidbody2D* body = knife.body()) {
        // Kinematic and without speed, the knife is no longer moved by physics and simply follows
        // its parent.
        body->setBodyType(engine::RigidbodyType2D::Kinematic);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
    // Parented only after the growth is complete, keeping its world position, so the disc's change
    // of scale doesn't move it a second time.
    knife.transform().SetParent(&transform(), true);
    knife.isHitted = true;
    // Added before the count is compared below: with totalKnife 7, the sixth knife is a normal hit
    // and the seventh bursts the disc.
    hitedKnife.emplace_back(knife);
    PlayAt(hitParticle.get(), knife.transform().position());
    // The disc gives a little under the blow; a bob still running ends first so the disc
    // always comes back to where it rests.
    bob_.Kill(true);
    // Two yoyo loops of 0.05 s take the disc out and back in 0.1 s.
    bob_ = engine::DOLocalMoveY(transform(), 0.1f, 0.05f).SetLoops(2, engine::LoopType::Yoyo);
    if (static_cast<int>(hitedKnife.size()) < totalKnife) {
        GamePlayManager* manager = GamePlayManager::instance.get();
        if (manager && manager->circleSpawnPoint)
            PlayAt(splashParticle.get(), manager->circleSpawnPoint->position());
        AudioController::Single(woodHitSfx, 1);
    } else if (!Game2Manager::isGameOver) {
        // Once the game is over the disc doesn't burst, so this path never asks for the next
        // level.
        StartRoutine(Burst());
        AudioController::Single(LasthitSfx, 1);
    }
    Game2Manager::score(Game2Manager::score() + 1);
}

engine::Routine Circle::Burst() {
    // The disc's own tweens end first, as its children would otherwise keep turning and bobbing
    // with it while they fly apart.
    if (engine::Tweens::HasCurrent()) engine::Tweens::Current().Kill(transform());
    engine::ParticleSystem* effect = WoodSplatParticle.get();
    if (!isBoss && BlueLevel(Game2Manager::Stage())) effect = BlueWoodSplatParticle.get();
    PlayAt(effect, transform().position());
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->setEnabled(false);
    co_await engine::WaitSeconds{0.02f};

    // A copy of the list, so the loop doesn't depend on the hierarchy staying unchanged while
    // pieces are released.
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) {
        engine::GameObject& piece = child->gameObject();
        if (piece.CompareTag("Knife")) {
            Knife* knife = piece.GetComponent<Knife>();
            if (!knife) continue;
            // Without colliders, the flying knives can't strike each other or anything else on the
            // way down.
            knife->SetCollidersEnabled(false);
            if (engine::Rigidbody2D* body = knife->body())
                Loosen(*body,
                       {engine::Random::Range(-10.0f, 10.0f), engine::Random::Range(3.0f, 10.0f)});
            DrawAboveDisc(piece);
            knife->DestroyMe();
        } else if (piece.CompareTag("Apple")) {
            // The body may sit on a child of the apple, and inactive objects are searched too, as
            // in Apple::Start.
            if (auto* body = piece.GetComponentInChildren<engine::Rigidbody2D>(true))
                Loosen(*body,
                       {engine::Random::Range(-6.0f, 6.0f), engine::Random::Range(3.0f, 10.0f)});
            for (auto* c : piece.GetComponentsInChildren<engine::CircleCollider2D>(true))
                c->setEnabled(false);
            DrawAboveDisc(piece);
        }
    }
    if (auto* rim = GetComponent<engine::CircleCollider2D>()) rim->setEnabled(false);
    BreakIntoShards();
    // Longer than the shards' fade of 1.3 s, so they are gone before the next level is asked for.
    co_await engine::WaitSeconds{1.5f};
    if (GamePlayManager* manager = GamePlayManager::instance.get()) manager->NextLevel();
}

void Circle::BreakIntoShards() {
    const engine::Color tint =
        !isBoss && BlueLevel(Game2Manager::Stage()) ? blueShardColor : shardColor;
    const engine::Vector3 centre = transform().position();
    for (const engine::Ref<engine::GameObject>& shard : shards) {
        engine::GameObject* piece = shard.get();
        // Shards that no longer exist are skipped.
        if (!piece) continue;
        piece->SetActive(true);
        auto* sprite = piece->GetComponent<engine::SpriteRenderer>();
        if (sprite) sprite->setColor(tint);
        if (auto* body = piece->GetComponent<engine::Rigidbody2D>()) {
            const engine::Vector3 out = piece->transform().position() - centre;
            // A shard lying on the centre has no direction of its own and is sent straight up.
            const engine::Vector2 away = glm::length(out) > 1e-4f
                                             ? glm::normalize(engine::Vector2(out))
                                             : engine::Vector2{0, 1};
            // A shard directly to the left gets a push of 2 to 5 to the left and 3 upwards, so the
            // burst lifts before it falls.
            Loosen(*body, away * engine::Random::Range(2.0f, 5.0f) + engine::Vector2{0, 3});
        }
        // The fade starts slowly: halfway through, at 0.65 s, a shard has lost only a quarter of
        // its opacity.
        if (sprite) engine::DOFade(*sprite, 0, 1.3f).SetEase(engine::Ease::InQuad);
    }
}

void Circle::destroyMeAndAllKnives() {
    // Knives that landed are destroyed one by one, skipping those already gone; knives from the
    // layout aren't in this list and go with the disc as its children.
    for (const engine::Ref<Knife>& knife : hitedKnife)
        if (Knife* k = knife.get()) engine::Destroy(k->gameObject());
    hitedKnife.clear();
    engine::Destroy(gameObject());
}
