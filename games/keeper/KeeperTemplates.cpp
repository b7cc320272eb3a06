// Sizes are world units (192 canvas pixels each; the view is 5.625 across). Every copy of a
// kind takes the next of the kind's looks, so a pool shows them all.
#include "games/keeper/KeeperTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "games/keeper/Arrow.h"
#include "games/keeper/KeeperArt.h"
#include "games/keeper/KeeperContent.h"
#include "games/keeper/Obstacle.h"
#include "games/keeper/ObstacleHitManager.h"
#include "games/keeper/Rotator.h"
#include "games/keeper/Star.h"

#include <cmath>
#include <memory>
#include <string>

namespace keeper {

namespace {

// Sizes are in world units, and the colliders below are set apart from them, mostly a little
// smaller than the picture. The default order suits a plain obstacle; parts that must cover
// another pass a higher one.
engine::SpriteRenderer& Picture(engine::GameObject& o, std::string name, engine::Vector2 size,
                                int sortingOrder = order::kObstacle) {
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.setSprite({std::move(name), size});
    r.setSortingOrder(sortingOrder);
    return r;
}

// The root of an obstacle: its kind, a dynamic body (but for arrows), on the obstacle layer.
Obstacle& Root(engine::GameObject& o, ObstacleKind kind, bool body = true) {
    o.setLayer(kObstacleLayer);
    auto& obstacle = o.AddComponent<Obstacle>();
    obstacle.ObstacleType = kind;
    // Without a body `rigid` is not set here, so code that handles all kinds alike has to allow
    // for an arrow.
    if (body) obstacle.rigid = &o.AddComponent<engine::Rigidbody2D>();
    return obstacle;
}

// Marks one colliding object as part of an obstacle. Children need it as much as the root: each
// gets its own hit manager, and all of them point to the one Obstacle on the root, so a hit on any
// piece reaches the whole.
void HitPart(engine::GameObject& part, Obstacle& obstacle) {
    part.setLayer(kObstacleLayer);
    part.AddComponent<ObstacleHitManager>().obstacle = &obstacle;
}

// Hands out the looks of a kind in turn.
std::function<int()> Cycle(int looks) {
    // The count sits behind a shared pointer because std::function is copied along with the
    // template: the copies go on with one count instead of each starting its own. With 3 looks the
    // calls give 0, 1, 2, 0.
    auto next = std::make_shared<int>(0);
    return [next, looks] { return (*next)++ % looks; };
}

// A one-shot puff: no loop, no steady emission, and `count` particles released together at time 0.
// Returns the system so that a caller can adjust what is not a parameter, such as a cone's angle.
engine::ParticleSystem& Burst(engine::GameObject& o, engine::Color color, int count,
                              engine::MinMax speed, engine::MinMax size, engine::MinMax life,
                              engine::ParticleShape shape = engine::ParticleShape::Circle) {
    auto& p = o.AddComponent<engine::ParticleSystem>();
    p.main().loop = false;
    p.main().duration = 0.1f;
    p.main().startColor = color;
    p.main().startSpeed = speed;
    p.main().startSize = size;
    p.main().startLifetime = life;
    p.emission().rateOverTime = 0;
    p.emission().bursts = {{0, count}};
    p.shape().shape = shape;
    p.shape().radius = 0.05f;
    p.setSortingOrder(order::kEffect);
    return p;
}

// Both the clip's length and the divisor of its time, so the share passed to ShowRingStep runs
// from 0 to 1.
constexpr float kRingSeconds = 0.35f;

// The ring's picture for a share of its growth, by the step painted at that size and alpha
// (none at all once the last has shown).
void ShowRingStep(engine::SpriteRenderer& r, float grown) {
    // The cast rounds down, so each step holds for an equal share of the time. Were there 10
    // steps, 0.37 would show step 3, and 1 would give 10, one past the last, which hides the ring.
    const int step = static_cast<int>(grown * art::kShockRingSteps);
    // Set before the early returns, so a ring hidden at the end of one play is visible again when
    // the clip starts over.
    r.setAlpha(step < art::kShockRingSteps ? 1 : 0);
    if (step >= art::kShockRingSteps) return;
    std::string name = art::ShockRingName(step);
    // Several frames can fall in one step; the sprite is replaced only when the step changes.
    if (r.sprite().name == name) return;
    // The size follows the painted picture, pixel for pixel, so growth comes from the pictures and
    // not from scaling: one of 96 pixels is shown 0.5 units wide.
    const float side = static_cast<float>(art::ShockRingSize(step)) / kCanvasPixelsPerUnit;
    r.setSprite({std::move(name), {side, side}});
}

}  // namespace

// The cycle is made here, outside the function that builds a copy; made inside, it would restart
// for each copy and give them all look 0. The box is 0.03 units inside the picture on every side,
// so a hit needs a slight overlap.
engine::Template SquareTemplate() {
    auto look = Cycle(art::kSquareLooks);
    return {"Square", [look](engine::GameObject& o) {
                Obstacle& obstacle = Root(o, ObstacleKind::square);
                HitPart(o, obstacle);
                o.AddComponent<engine::BoxCollider2D>().setSize({0.44f, 0.44f});
                Picture(o, art::SquareName(look()), {0.5f, 0.5f});
            }};
}

// Built like the square, with a round collider 0.46 across in a picture of 0.5.
engine::Template CircleTemplate() {
    auto look = Cycle(art::kCircleLooks);
    return {"Circle", [look](engine::GameObject& o) {
                Obstacle& obstacle = Root(o, ObstacleKind::circle);
                HitPart(o, obstacle);
                o.AddComponent<engine::CircleCollider2D>().setRadius(0.23f);
                Picture(o, art::CircleName(look()), {0.5f, 0.5f});
            }};
}

// Three levels: the root carries the body and the Obstacle, the hub below it carries the Rotator,
// and the arms are children of the hub so that they turn with it. The pieces are listed hub first,
// then left arm, then right.
engine::Template RotatorTemplate() {
    return {"Rotator", [](engine::GameObject& o) {
                Obstacle& obstacle = Root(o, ObstacleKind::rotator);
                obstacle.minMaxSize = {0.8f, 1.15f};
                engine::GameObject& hub = o.CreateChild("Hub");
                HitPart(hub, obstacle);
                hub.AddComponent<engine::CircleCollider2D>().setRadius(0.17f);
                Picture(hub, art::kRotatorHub, {0.4f, 0.4f}, order::kObstacle + 1);
                auto& turn = hub.AddComponent<Rotator>();
                turn.objectParent = &o.transform();
                obstacle.specialPieces.push_back(&hub);
                for (int side : {-1, 1}) {
                    engine::GameObject& arm = hub.CreateChild(side < 0 ? "ArmLeft" : "ArmRight");
                    // An arm's collider reaches from 0.17 to 0.83 units off the centre, so it
                    // starts just where the hub's circle of radius 0.17 ends. Its picture starts
                    // at 0.15, under the hub's, which is drawn one order higher and covers the
                    // joint.
                    arm.transform().setLocalPosition({0.5f * static_cast<float>(side), 0, 0});
                    HitPart(arm, obstacle);
                    arm.AddComponent<engine::BoxCollider2D>().setSize({0.66f, 0.16f});
                    Picture(arm, art::kRotatorArm, {0.7f, 0.2f});
                    obstacle.specialPieces.push_back(&arm);
                }
            }};
}

// The one obstacle here without a body: its collider is a trigger, and the flags exempt it from
// the scaling and turning of the other kinds.
engine::Template ArrowTemplate() {
    return {"Arrow", [](engine::GameObject& o) {
                Obstacle& obstacle = Root(o, ObstacleKind::arrow, false);
                obstacle.dontScale = true;
                obstacle.dontRotate = true;
                HitPart(o, obstacle);
                auto& trigger = o.AddComponent<engine::BoxCollider2D>();
                trigger.setSize({0.56f, 0.16f});
                trigger.setIsTrigger(true);
                auto& arrow = o.AddComponent<Arrow>();
                arrow.obstacle = &obstacle;
                // Finds the manager that HitPart added above, so HitPart has to run first.
                arrow.obstacleHit = o.GetComponent<ObstacleHitManager>();
                arrow.sprite = &Picture(o, art::kArrow, {0.6f, 0.2f}, order::kObstacle + 2);
                arrow.color1 = engine::Color::white;
                arrow.color2 = engine::Color::Hex(0xffb0a8);
                auto& trail = o.AddComponent<engine::TrailRenderer>();
                trail.setTime(0.45f);
                trail.setStartWidth(0.12f);
                trail.setEndWidth(0);
                trail.setStartColor(engine::Color::Hex(0xff6b5b, 0.8f));
                trail.setEndColor(engine::Color::Hex(0xffc83d, 0));
                trail.setSortingOrder(order::kObstacle + 1);
                // The trail starts switched off and is handed to the obstacle, through which it
                // can be turned on.
                trail.setEnabled(false);
                obstacle.arrowTrail = &trail;
            }};
}

// Copies alternate between 3 and 4 pieces, while the look advances on a count of its own.
engine::Template StickTemplate() {
    auto pieces = Cycle(2);
    auto look = Cycle(art::kStickLooks);
    return {"Stick", [pieces, look](engine::GameObject& o) {
                Obstacle& obstacle = Root(o, ObstacleKind::stick);
                obstacle.minMaxSize = {0.75f, 1.25f};
                const int count = 3 + pieces();
                // Taken once for the whole stick: asking inside the loop would give its pieces
                // different looks and use up several turns of the cycle.
                const std::string picture = art::StickName(look());
                for (int i = 0; i < count; ++i) {
                    engine::GameObject& piece = o.CreateChild("Piece" + std::to_string(i + 1));
                    // Centres the row on the root, 0.3 units from piece to piece: 3 pieces stand
                    // at -0.3, 0 and 0.3, and 4 at -0.45, -0.15, 0.15 and 0.45. The half is taken
                    // in floats, since an integer 3 / 2 would push a row of 4 off centre.
                    const float x =
                        (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 0.3f;
                    piece.transform().setLocalPosition({x, 0, 0});
                    HitPart(piece, obstacle);
                    piece.AddComponent<engine::BoxCollider2D>().setSize({0.28f, 0.28f});
                    Picture(piece, picture, {0.3f, 0.3f});
                    obstacle.specialPieces.push_back(&piece);
                }
            }};
}

// A single bar, with its collider 0.03 units inside the picture on each side.
engine::Template LongTemplate() {
    auto look = Cycle(art::kLongLooks);
    return {"Long", [look](engine::GameObject& o) {
                Obstacle& obstacle = Root(o, ObstacleKind::longs);
                obstacle.minMaxSize = {0.6f, 1.3f};
                HitPart(o, obstacle);
                o.AddComponent<engine::BoxCollider2D>().setSize({1.3f, 0.18f});
                Picture(o, art::LongName(look()), {1.36f, 0.24f});
            }};
}

// Does not go through Root, as a star is no obstacle: it has its own layer, a trigger, and neither
// a body nor a hit manager.
engine::Template StarTemplate() {
    return {"Star", [](engine::GameObject& o) {
                o.setLayer(kStarLayer);
                auto& star = o.AddComponent<Star>();
                star.returnPosition = kStarReturn;
                auto& trigger = o.AddComponent<engine::CircleCollider2D>();
                trigger.setRadius(0.22f);
                trigger.setIsTrigger(true);
                Picture(o, art::kStar, {0.5f, 0.5f}, order::kStar);
            }};
}

// Burst has no parameter for the cone's angle, so it is set on the system it returns.
engine::Template HitParticleTemplate() {
    return {"HitParticle", [](engine::GameObject& o) {
                Burst(o, engine::Color::Hex(0xfff4d6), 12, {3, 6}, {0.05f, 0.11f}, {0.2f, 0.4f},
                      engine::ParticleShape::Cone)
                    .shape()
                    .angle = 35;
            }};
}

engine::Template SpecialHitRingTemplate() {
    return {"SpecialHitRing", [](engine::GameObject& o) {
                auto& ring = Picture(o, art::ShockRingName(0), {0.5f, 0.5f}, order::kEffect);
                // The clip holds a Ref and tests it at each sample, so a renderer that is gone is
                // skipped rather than used.
                engine::Ref<engine::SpriteRenderer> ref(ring);
                auto& animation = o.AddComponent<engine::Animation>();
                engine::AnimationClip grow{.name = "Grow", .length = kRingSeconds};
                grow.sample = [ref](engine::GameObject&, float t) {
                    if (engine::SpriteRenderer* r = ref.get()) ShowRingStep(*r, t / kRingSeconds);
                };
                animation.AddClip(std::move(grow));
            }};
}

engine::Template SpecialArrowParticleTemplate() {
    return {
        "SpecialArrowParticle", [](engine::GameObject& o) {
            Burst(o, engine::Color::Hex(0xff6b5b), 16, {1.5f, 4}, {0.06f, 0.14f}, {0.25f, 0.5f});
            // A Burst has one colour, so the second colour takes a second system on a child: 16
            // red particles and 8 yellow ones.
            auto& sparks = o.CreateChild("Sparks");
            Burst(sparks, engine::Color::Hex(0xffc83d), 8, {1, 2.5f}, {0.05f, 0.09f}, {0.3f, 0.5f});
        }};
}

// The "+1" at an alpha, by the nearest of its pictures painted faded (none at all near 0).
void ShowFaded(engine::SpriteRenderer& r, float alpha) {
    // Rounds to the nearest level, unlike the ring, which rounds down; an alpha below half a level
    // gives 0 and hides the picture.
    const int level = static_cast<int>(std::lround(alpha * art::kPlusOneLevels));
    r.setAlpha(level > 0 ? 1 : 0);
    if (level <= 0) return;
    std::string name = art::PlusOneName(level);
    if (r.sprite().name == name) return;
    // Copies the current sprite and changes only the name, so every faded picture keeps the size
    // set in PlusOneTemplate.
    engine::Sprite faded = r.sprite();
    faded.name = std::move(name);
    r.setSprite(std::move(faded));
}

engine::Template PlusOneTemplate() {
    return {"PlusOne", [](engine::GameObject& o) {
                // The picture is on a child because the clip writes a local position at every
                // sample: the root stays where it was spawned, and the label rises 0.7 units from
                // there.
                engine::GameObject& label = o.CreateChild("Label");
                auto& picture = Picture(label, art::kPlusOne, {0.5f, 62 / kCanvasPixelsPerUnit},
                                        order::kEffect + 1);
                engine::Ref<engine::SpriteRenderer> ref(picture);
                auto& animation = o.AddComponent<engine::Animation>();
                engine::AnimationClip rise{.name = "Rise", .length = 0.8f};
                rise.sample = [ref](engine::GameObject& go, float t) {
                    const float k = t / 0.8f;
                    // Looked up by name, which must match the child created above.
                    if (engine::Transform* child = go.transform().Find("Label"))
                        child->setLocalPosition({0, 0.7f * k, 0});
                    // Fully visible for the first half, then fading evenly: at 0.6 s k is 0.75 and
                    // the alpha 0.5, and at 0.8 s it reaches 0.
                    if (engine::SpriteRenderer* r = ref.get())
                        ShowFaded(*r, k < 0.5f ? 1 : 2 - 2 * k);
                };
                animation.AddClip(std::move(rise));
            }};
}

// The same one-shot cone as the hit particles, a little wider and longer-lived.
engine::Template WallBurstTemplate() {
    return {"WallBurst", [](engine::GameObject& o) {
                Burst(o, engine::Color::Hex(0x7bc950), 14, {2, 5}, {0.06f, 0.12f}, {0.3f, 0.5f},
                      engine::ParticleShape::Cone)
                    .shape()
                    .angle = 40;
            }};
}

// Only a bare source: the clip and its settings are left to whoever plays it.
engine::Template SoundSourceTemplate() {
    return {"SoundSource", [](engine::GameObject& o) { o.AddComponent<engine::AudioSource>(); }};
}

}  // namespace keeper
