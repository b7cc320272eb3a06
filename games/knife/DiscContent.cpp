// The tuning table of the knife round. Angles are degrees on the disc (0 its right, growing
// clockwise: 90 is the bottom, where knives land on a still disc, 270 the top). A turn's z is
// degrees counter-clockwise (negative turns clockwise) over its time in seconds.
//
// The ramp: levels 1–4 turn slowly and steadily with at most one knife already in; then sways
// (back and forth), surges (a quick turn, a pause), reversals and bursts come in, the knives
// to throw grow from 5 to 10 and the knives already in from 0 to 5.
#include "games/knife/DiscContent.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "games/knife/Apple.h"
#include "games/knife/Circle.h"
#include "games/knife/KnifeBody.h"

#include <cmath>
#include <string>

namespace {

using Pattern = std::vector<RotationVariation>;

// Runs from (0, 0) to (1, 1), the whole normalised span a step's `curve` is read over, so a step
// eased by it still ends on its full `z`.
engine::AnimationCurve Smooth() {
    return engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

// A steady turn of `degreesPerSecond` (negative: clockwise).
Pattern Spin(float degreesPerSecond) {
    // One step of one second, so `z` and the speed are the same number; the empty curve keeps the
    // turn even and the loop runs on without a jerk. Spin(-60) takes 6 passes, 6 seconds, for a
    // full clockwise turn. Inside `Then` it lasts just that one second per pass, not until
    // something stops it.
    return {{1, degreesPerSecond, {}}};
}
// Back and forth by `degrees`, each way over `seconds`.
Pattern Sway(float degrees, float seconds) {
    // The two steps cancel out, so each pass ends at the angle where it began: Sway(160, 1.6) goes
    // 160 degrees counter-clockwise, then 160 back, in 3.2 seconds. Negative `degrees` start the
    // sway clockwise.
    return {{seconds, degrees, Smooth()}, {seconds, -degrees, Smooth()}};
}
// A quick eased turn, then a still pause.
Pattern Surge(float degrees, float seconds, float pause) {
    // The pause is a step of 0 degrees, which uses up its time without moving the disc.
    // Surge(-180, 1.0, 0.4) makes a half turn clockwise and then rests, so two passes, 2.8
    // seconds, bring the disc round once.
    return {{seconds, degrees, Smooth()}, {pause, 0, {}}};
}
// A long turn one way, then a shorter one back.
Pattern Reverse(float degrees, float seconds) {
    // The way back covers half the angle in 0.6 of the time, so the disc still gains half of
    // `degrees` per pass. Reverse(360, 2.4) turns 360 evenly, then eases back 180 in 1.44 seconds:
    // 180 gained in 3.84 seconds.
    return {{seconds, degrees, {}}, {seconds * 0.6f, -degrees * 0.5f, Smooth()}};
}
// A fast spurt, then a slow crawl on the same way.
Pattern Burst(float degrees, float seconds) {
    // The crawl adds a quarter of the angle over twice the time. Burst(360, 0.4) turns 360 in 0.4
    // seconds, then 90 more in 0.8, so a pass is 450 degrees in 1.2 seconds. Both steps share the
    // sign of `degrees`.
    return {{seconds, degrees, Smooth()}, {seconds * 2, degrees * 0.25f, {}}};
}
// Pieces run one after another (a reversal followed by a burst, …).
Pattern Then(Pattern a, const Pattern& b) {
    // `a` is the function's own copy, so the steps of `b` can be appended and calls can be nested.
    // The joined list loops as a whole: Then(Reverse(300, 1.6), Burst(-240, 0.5)) gives the steps
    // +300, -150, -240 and -60, a net 150 degrees clockwise per pass.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Fills LevelVariation by position, so the order here must follow its fields. Both lists have the
// same type: swapping apples and knives in a row still compiles and puts each at the other's
// angles.
LevelVariation L(float appleChance, std::vector<float> apples, std::vector<float> knives) {
    return {appleChance, std::move(apples), std::move(knives)};
}

// Filled by position in the tables and copied field by field into a Circle by BuildDisc. `knives`
// counts the knives to throw; the ones already stuck are listed per layout.
struct DiscRow {
    int knives;
    Pattern turn;
    std::vector<LevelVariation> layouts;
};

// One row a level (index = level − 1). Rows 5, 10, 15, … stand where the boss levels are and
// are played only past level 50, so they are among the hardest.
const std::vector<DiscRow>& Table() {
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid. A row's place is its level: inserting or removing one shifts every later level, its
    // template name and the boss slots at each fifth row.
    static const std::vector<DiscRow> rows = {
        // 1–4: slow and steady
        {5, Spin(-60), {L(0.5f, {270}, {}), L(0.5f, {0}, {})}},
        {5, Spin(70), {L(0.5f, {180}, {270}), L(0.5f, {0}, {180})}},
        {6, Spin(-80), {L(0.5f, {45}, {200, 320}), L(0.5f, {135}, {20, 250})}},
        {6, Spin(90), {L(0.6f, {0, 180}, {270}), L(0.6f, {90, 270}, {0})}},
        {8, Then(Reverse(300, 1.6f), Burst(-240, 0.5f)), {L(0.6f, {45}, {0, 90, 180, 270})}},
        // 6–9: sways and surges
        {6, Sway(160, 1.6f), {L(0.5f, {300}, {30, 150}), L(0.5f, {60}, {210, 330})}},
        {7, Surge(-180, 1.0f, 0.4f), {L(0.5f, {0}, {90, 270}), L(0.5f, {180}, {0, 120})}},
        {7, Spin(110), {L(0.5f, {120, 240}, {0, 180}), L(0.5f, {60}, {150, 300})}},
        {7, Sway(220, 1.4f), {L(0.5f, {60}, {150, 240, 330})}},
        {9, Then(Burst(300, 0.4f), Reverse(-360, 1.8f)), {L(0.6f, {0, 180}, {45, 135, 225, 315})}},
        // 11–14
        {7, Reverse(360, 2.4f), {L(0.5f, {30}, {120, 210, 300}), L(0.5f, {210}, {0, 90})}},
        {7, Spin(-130), {L(0.5f, {0, 120, 240}, {60, 180, 300})}},
        {8, Surge(240, 0.8f, 0.3f), {L(0.5f, {90}, {0, 180, 270}), L(0.5f, {270}, {45, 135})}},
        {8, Sway(260, 1.2f), {L(0.5f, {180}, {20, 100, 260, 340})}},
        {9,
         Then(Surge(-300, 0.6f, 0.2f), Sway(200, 0.8f)),
         {L(0.6f, {90, 270}, {0, 72, 144, 216, 288})}},
        // 16–19
        {8, Burst(-280, 0.5f), {L(0.5f, {0}, {90, 180, 270}), L(0.5f, {45, 225}, {135, 315})}},
        {8, Then(Spin(140), Reverse(-300, 1.5f)), {L(0.5f, {300}, {30, 120, 210})}},
        {8, Surge(200, 0.5f, 0.5f), {L(0.5f, {0, 180}, {60, 120, 240, 300})}},
        {9, Sway(300, 1.1f), {L(0.5f, {90}, {0, 180, 270}), L(0.5f, {270}, {90, 150, 210})}},
        {10,
         Then(Burst(360, 0.35f), Surge(-240, 0.5f, 0.2f)),
         {L(0.6f, {0, 120, 240}, {60, 180, 300, 30, 150})}},
        // 21–24
        {8, Spin(-150), {L(0.5f, {45, 135, 225, 315}, {0, 90, 180, 270})}},
        {9, Reverse(-420, 2.0f), {L(0.5f, {180}, {0, 60, 300}), L(0.5f, {0}, {120, 180, 240})}},
        {9,
         Then(Surge(270, 0.6f, 0.25f), Surge(-180, 0.4f, 0.25f)),
         {L(0.5f, {90, 270}, {30, 150, 210, 330})}},
        {9, Burst(-320, 0.45f), {L(0.5f, {0}, {72, 144, 216, 288})}},
        {10, Then(Sway(340, 0.9f), Spin(-200)), {L(0.6f, {45, 225}, {0, 90, 180, 270, 135})}},
        // 26–29
        {9, Sway(360, 1.3f), {L(0.5f, {0, 180}, {45, 135, 225})}},
        {9, Then(Spin(160), Surge(-200, 0.4f, 0.3f)), {L(0.5f, {60, 300}, {0, 120, 240})}},
        {9, Reverse(480, 2.2f), {L(0.5f, {90}, {0, 45, 180, 225, 315})}},
        {9, Burst(360, 0.4f), {L(0.5f, {270}, {20, 110, 200, 290})}},
        {10,
         Then(Reverse(-400, 1.4f), Burst(300, 0.3f)),
         {L(0.6f, {0, 90, 180, 270}, {45, 135, 225, 315, 160})}},
        // 31–34
        {9, Spin(-170), {L(0.5f, {30, 210}, {0, 90, 120, 270, 300})}},
        {9, Then(Sway(280, 0.7f), Surge(180, 0.3f, 0.4f)), {L(0.5f, {180}, {0, 60, 120, 240})}},
        {10, Surge(-300, 0.5f, 0.2f), {L(0.5f, {0, 120, 240}, {30, 90, 150, 270})}},
        {10, Reverse(540, 2.0f), {L(0.5f, {90, 270}, {0, 45, 135, 180, 225})}},
        {10, Then(Burst(-420, 0.3f), Sway(240, 0.6f)), {L(0.6f, {0}, {36, 108, 180, 252, 324})}},
        // 36–39
        {9, Then(Spin(190), Spin(-120)), {L(0.5f, {45, 135}, {0, 90, 180, 270})}},
        {10, Burst(400, 0.4f), {L(0.5f, {0, 180}, {60, 120, 240, 300})}},
        {10, Sway(400, 1.0f), {L(0.5f, {90}, {0, 30, 150, 180, 270})}},
        {10,
         Then(Surge(-360, 0.5f, 0.15f), Reverse(300, 1.0f)),
         {L(0.5f, {270}, {0, 72, 144, 216})}},
        {10,
         Then(Then(Burst(480, 0.3f), Reverse(-360, 1.0f)), Surge(200, 0.3f, 0.2f)),
         {L(0.6f, {0, 90, 180, 270}, {45, 135, 225, 315, 20})}},
        // 41–44
        {10, Spin(-200), {L(0.5f, {0, 180}, {45, 90, 135, 225, 315})}},
        {10,
         Then(Reverse(500, 1.6f), Surge(-240, 0.4f, 0.2f)),
         {L(0.5f, {60, 240}, {0, 120, 180, 300})}},
        {10, Then(Sway(300, 0.6f), Burst(-360, 0.35f)), {L(0.5f, {90}, {0, 60, 120, 240, 300})}},
        {10,
         Then(Spin(210), Surge(-300, 0.35f, 0.25f)),
         {L(0.5f, {0, 120, 240}, {30, 90, 150, 210, 270})}},
        {10,
         Then(Burst(-540, 0.3f), Sway(360, 0.5f)),
         {L(0.6f, {108, 252}, {0, 72, 144, 216, 288})}},
        // 46–49
        {10, Then(Reverse(-600, 1.8f), Spin(220)), {L(0.5f, {0, 180}, {30, 60, 120, 240, 300})}},
        {10,
         Then(Surge(360, 0.4f, 0.15f), Surge(-360, 0.4f, 0.15f)),
         {L(0.5f, {90, 270}, {0, 45, 135, 180, 315})}},
        {10, Then(Sway(420, 0.8f), Burst(300, 0.3f)), {L(0.5f, {0}, {60, 120, 180, 240, 300})}},
        {10,
         Then(Then(Spin(-230), Reverse(480, 1.2f)), Burst(-360, 0.3f)),
         {L(0.5f, {45, 135, 225}, {0, 90, 180, 270, 315})}},
        {10,
         Then(Then(Burst(600, 0.3f), Sway(-420, 0.6f)), Surge(300, 0.3f, 0.1f)),
         {L(0.6f, {0, 120, 240}, {30, 90, 150, 210, 270})}},
        // 51–55: the endless mix past level 50 draws from rows 12 to 54
        {10, Then(Spin(240), Sway(-360, 0.7f)), {L(0.5f, {0, 180}, {45, 90, 135, 225, 270})}},
        {10,
         Then(Reverse(-540, 1.4f), Surge(420, 0.35f, 0.15f)),
         {L(0.5f, {90}, {0, 60, 120, 180, 240})}},
        {10,
         Then(Burst(480, 0.3f), Then(Sway(300, 0.5f), Spin(-250))),
         {L(0.5f, {270}, {0, 72, 144, 216, 288})}},
        {10,
         Then(Surge(-420, 0.3f, 0.1f), Reverse(600, 1.5f)),
         {L(0.5f, {0, 90, 180, 270}, {45, 135, 225, 315, 200})}},
        {10,
         Then(Then(Sway(480, 0.6f), Burst(-600, 0.3f)), Spin(260)),
         {L(0.6f, {60, 240}, {0, 90, 150, 210, 300})}},
    };
    return rows;
}

// How a disc looks and bursts: its pictures, the colours of its chips and of the big burst.
struct DiscLook {
    std::string picture;      // a boss's own disc; the normal discs change wood by level
    engine::Color chips;      // the chips of every stuck knife
    engine::Color burst;      // the chips of the big burst
    engine::Color blueBurst;  // the blue wood's burst (normal discs)
};

// Adds a child to the disc that holds a one-shot particle effect, and returns the component so
// that BuildDisc can hand it to the Circle. The child belongs to the disc, so the effect goes when
// the disc does.
engine::ParticleSystem& MakeEffect(engine::GameObject& disc, std::string name, engine::Color color,
                                   int count, engine::MinMax speed, engine::MinMax size,
                                   engine::MinMax life, float gravity, float radius) {
    engine::GameObject& holder = disc.CreateChild(std::move(name));
    auto& effect = holder.AddComponent<engine::ParticleSystem>();
    effect.main().loop = false;
    // Without this the effect would go off as soon as the disc appears; it has to wait until it is
    // played.
    effect.main().playOnAwake = false;
    effect.main().duration = 0.1f;
    effect.main().startColor = color;
    effect.main().startSpeed = speed;
    effect.main().startSize = size;
    effect.main().startLifetime = life;
    effect.main().gravityModifier = gravity;
    // With no steady stream, the particles come from the single burst at time 0, so `count` is the
    // total for one play.
    effect.emission().rateOverTime = 0;
    effect.emission().bursts = {{0, count}};
    effect.shape().shape = engine::ParticleShape::Circle;
    effect.shape().radius = radius;
    effect.setSortingOrder(knifebody::kAboveDiscSortingOrder);
    return effect;
}

// Turns an empty root into a complete disc; normal and boss discs share it and differ in the row,
// the look and the `boss` flag. The Circle's fields are filled after AddComponent has returned, so
// code that runs during the adding would still see the defaults, such as a totalKnife of 5.
void BuildDisc(engine::GameObject& root, const DiscRow& row, const DiscLook& look, bool boss) {
    root.setTag("Wood");
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    // `look.picture` is read for bosses alone; a normal disc begins as plain wood. The picture is
    // 1 × 1, so the rim, collider and shard distances below are fractions of the disc's width.
    renderer.setSprite({boss ? look.picture : "knife/round/wood", {1, 1}});
    renderer.setSortingOrder(knifebody::kDiscSortingOrder);
    // The collider lies a little inside the painted rim (0.485): knives stop where the blade
    // is well into the wood, their tips hidden in the disc.
    root.AddComponent<engine::CircleCollider2D>().setRadius(knifebody::kDiscColliderRadius);
    auto& circle = root.AddComponent<Circle>();
    circle.totalKnife = row.knives;
    circle.RandomRotation = row.turn;
    circle.RandomLevels = row.layouts;
    circle.isBoss = boss;
    // The same path as the picture set above for normal discs; change both together. Bosses
    // receive the two wood pictures as well, but isBoss makes them keep their own.
    circle.woodSprite = "knife/round/wood";
    circle.blueWoodSprite = "knife/round/wood_blue";
    circle.woodHitSfx = engine::AudioClips::Get("knife/wood_hit");
    circle.LasthitSfx = engine::AudioClips::Get("knife/last_hit");
    // Eight wedges of the disc, flung out by the burst.
    for (int i = 0; i < 8; ++i) {
        std::string name = "Shard";
        name += std::to_string(i);
        engine::GameObject& shard = root.CreateChild(std::move(name));
        // Wedge i sits at i × 45 degrees, 0.22 from the centre, and is turned by the same angle so
        // that it points outward. For i = 2 that is (0, 0.22), turned 90 degrees. These angles
        // grow counter-clockwise, unlike the clockwise angles in the layouts.
        const float a = static_cast<float>(i) * 45 * engine::math::kDeg2Rad;
        shard.transform().setLocalPosition({0.22f * std::cos(a), 0.22f * std::sin(a), 0});
        shard.transform().setLocalEulerAngles({0, 0, static_cast<float>(i) * 45});
        auto& sprite = shard.AddComponent<engine::SpriteRenderer>();
        sprite.setSprite({"knife/round/shard", {0.42f, 0.42f}});
        sprite.setSortingOrder(knifebody::kAboveDiscSortingOrder);
        // A kinematic body is not pulled by gravity or pushed by contacts, so the wedge keeps its
        // place in the disc until the burst takes it over.
        shard.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
        shard.SetActive(false);
        // Added in angle order, so shards[i] is the wedge at i × 45 degrees.
        circle.shards.emplace_back(shard);
    }
    // The wedges take the same colours as the big burst's chips, one for each kind of wood, so
    // pieces and chips match.
    circle.shardColor = look.burst;
    circle.blueShardColor = look.blueBurst;
    // Small and short: 8 chips from a radius of 0.05, gone within 0.4 seconds, so that one knife's
    // chips stay near the place they come from.
    circle.hitParticle = &MakeEffect(root, "hitParticle", look.chips, 8, {2, 5}, {0.06f, 0.14f},
                                     {0.2f, 0.4f}, 1, 0.05f);
    // Half-transparent white without gravity, so these particles drift outward instead of falling
    // like the chips of the other effects.
    circle.splashParticle = &MakeEffect(root, "splashParticle", engine::Color(1, 1, 1, 0.55f), 10,
                                        {1, 2.5f}, {0.05f, 0.1f}, {0.25f, 0.45f}, 0, 1.4f);
    // This burst and the blue one below differ in colour alone. Both are made for every disc, so
    // that the Circle can play either one without recolouring it; keep their numbers equal.
    circle.WoodSplatParticle = &MakeEffect(root, "WoodSplatParticle", look.burst, 64, {2, 7},
                                           {0.08f, 0.26f}, {0.6f, 1.1f}, 1.5f, 1.2f);
    circle.BlueWoodSplatParticle = &MakeEffect(root, "BlueWoodSplatParticle", look.blueBurst, 64,
                                               {2, 7}, {0.08f, 0.26f}, {0.6f, 1.1f}, 1.5f, 1.2f);
}

// Shared by all normal discs. Its picture is never used, since BuildDisc reads that field for
// bosses only; the three colours are the stuck-knife chips, the wood burst and the blue wood
// burst.
const DiscLook kWood{"", engine::Color::Hex(0xe8c48a), engine::Color::Hex(0xdca468),
                     engine::Color::Hex(0x7fb4f0)};

// Boss name, look and disc row, filled by position. The name points at a string literal, which
// outlives every copy of the row.
struct BossRow {
    const char* name;
    DiscLook look;
    DiscRow row;
};

// Built once at the first call, like the level table. Each boss has a single layout, so its apples
// and knives sit at the same angles every time, and its burst and blueBurst are equal, so it
// bursts in its own colour whichever of the two effects is played.
const std::vector<BossRow>& BossTable() {
    static const std::vector<BossRow> rows = {
        {"奶酪大王",
         {"knife/round/boss_cheese", engine::Color::Hex(0xfff1a8), engine::Color::Hex(0xffc83d),
          engine::Color::Hex(0xffc83d)},
         {8, Then(Spin(-120), Surge(240, 0.5f, 0.3f)), {L(0.7f, {0, 180}, {90, 270})}}},
        {"披萨将军",
         {"knife/round/boss_pizza", engine::Color::Hex(0xffd27a), engine::Color::Hex(0xe2552b),
          engine::Color::Hex(0xe2552b)},
         {9, Sway(300, 1.0f), {L(0.7f, {45, 225}, {0, 120, 240})}}},
        {"铁甲盾卫",
         {"knife/round/boss_shield", engine::Color::Hex(0xdfe4ea), engine::Color::Hex(0x7f8a99),
          engine::Color::Hex(0x7f8a99)},
         {9, Then(Reverse(420, 1.6f), Burst(-300, 0.4f)), {L(0.7f, {90}, {0, 60, 180, 300})}}},
        {"橙子博士",
         {"knife/round/boss_orange", engine::Color::Hex(0xffe0a0), engine::Color::Hex(0xff9a1f),
          engine::Color::Hex(0xff9a1f)},
         {10, Then(Surge(-300, 0.4f, 0.2f), Spin(160)), {L(0.7f, {0, 120, 240}, {60, 180, 300})}}},
        {"西瓜巨人",
         {"knife/round/boss_melon", engine::Color::Hex(0xff8a8a), engine::Color::Hex(0xe8384a),
          engine::Color::Hex(0xe8384a)},
         {10, Then(Sway(360, 0.8f), Burst(420, 0.3f)), {L(0.7f, {90, 270}, {0, 45, 180, 225})}}},
        {"轮胎狂人",
         {"knife/round/boss_tire", engine::Color::Hex(0x8a8a94), engine::Color::Hex(0x2a2e36),
          engine::Color::Hex(0x2a2e36)},
         {10, Then(Spin(-220), Reverse(540, 1.4f)), {L(0.7f, {0, 180}, {30, 90, 150, 270, 330})}}},
    };
    return rows;
}

}  // namespace

// Makes one template per table row, in level order. No disc is built here: each template holds a
// function that runs BuildDisc on the root it is given.
std::vector<engine::Template> DiscTemplates() {
    std::vector<engine::Template> out;
    const auto& rows = Table();
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string name = "Circle";
        name += std::to_string(i + 1);
        // The row is copied into the function, so a template carries its own data and can be used
        // any number of times. Index 0 becomes "Circle1", index 49 "Circle50".
        out.push_back({std::move(name), [row = rows[i]](engine::GameObject& root) {
                           BuildDisc(root, row, kWood, false);
                       }});
    }
    return out;
}

// Pairs each boss's name with its template, in table order. The templates are all called
// "BossCircle", so bosses are told apart by Bossname or position, not by template name.
std::vector<Bosses> BossDiscs() {
    std::vector<Bosses> out;
    for (const BossRow& boss : BossTable()) {
        out.push_back({boss.name, {"BossCircle", [boss](engine::GameObject& root) {
                                       BuildDisc(root, boss.row, boss.look, true);
                                   }}});
    }
    return out;
}

// Builds an apple whose origin lies above the fruit. The picture, the trigger and the splat are
// each placed from that origin, so they have to be moved together.
engine::Template AppleTemplate() {
    return {"Apple", [](engine::GameObject& root) {
                root.setTag("Apple");
                auto& renderer = root.AddComponent<engine::SpriteRenderer>();
                // The picture is twice as tall as the apple, which sits in its lower half, so
                // that the apple rests on the rim where the disc puts its origin.
                renderer.setSprite({"knife/round/apple", {0.24f, 0.48f}, {0.5f, 0.583f}});
                renderer.setSortingOrder(knifebody::kAboveDiscSortingOrder);
                auto& body = root.AddComponent<engine::Rigidbody2D>();
                // Kinematic, so gravity does not pull the apple off the turning disc.
                body.setBodyType(engine::RigidbodyType2D::Kinematic);
                auto& trigger = root.AddComponent<engine::CircleCollider2D>();
                // Half of the picture's 0.24 width, so the circle fits the fruit.
                trigger.setRadius(0.12f);
                // The centre of the fruit: it fills the lower 0.24 of the 0.48 tall picture, so
                // its middle is 0.12 above the bottom edge, while the pivot is 0.583 × 0.48 = 0.28
                // above it, and 0.12 − 0.28 = −0.16. A new picture size or pivot changes this
                // number and the splat's position below.
                trigger.setOffset({0, -0.16f});
                // A trigger reports the overlap without a physical collision, so a knife is not
                // stopped by the apple.
                trigger.setIsTrigger(true);
                auto& apple = root.AddComponent<Apple>();
                // The Apple refers to parts of its own object: this renderer and, below, the splat
                // effect on the child.
                apple.Sprite = &renderer;
                apple.appleHitSfx = engine::AudioClips::Get("knife/apple");
                engine::GameObject& splat = root.CreateChild("splatApple");
                // The same offset as the trigger, so the pieces fly from the middle of the fruit
                // and not from the origin above it.
                splat.transform().setLocalPosition({0, -0.16f, 0});
                auto& effect = splat.AddComponent<engine::ParticleSystem>();
                effect.main().loop = false;
                // Set up like MakeEffect's one-shots: silent until played, then 18 pieces at once
                // and no stream.
                effect.main().playOnAwake = false;
                effect.main().duration = 0.1f;
                effect.main().startColor = engine::Color::Hex(0xff5a4a);
                effect.main().startSpeed = {1.5f, 4.5f};
                effect.main().startSize = {0.08f, 0.2f};
                effect.main().startLifetime = {0.3f, 0.7f};
                effect.main().gravityModifier = 1.2f;
                effect.emission().rateOverTime = 0;
                effect.emission().bursts = {{0, 18}};
                effect.shape().shape = engine::ParticleShape::Circle;
                // Slightly less than the fruit's radius of 0.12, so the pieces start inside its
                // outline.
                effect.shape().radius = 0.1f;
                effect.setSortingOrder(knifebody::kAboveDiscSortingOrder);
                apple.splatApple = &effect;
            }};
}
