/*
 * Makes the recipes for the dash game's pooled pieces and its choosable cubes. Each Template pairs
 * a type name with a function that dresses an empty object with picture, trigger, tag and
 * controller; making the Template only stores that function, so whatever it needs later is
 * captured by value. PoolTemplates follows the content's buffer list and looks up a maker by type
 * name, while CubeTemplates turns each cube of the content into a template of its own. Small
 * helpers for pictures and triggers keep the recipes alike.
 */
#include "games/tumblor/TumblorTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/tumblor/BackObjectPool.h"
#include "games/tumblor/BossController.h"
#include "games/tumblor/Character.h"
#include "games/tumblor/CoinController.h"
#include "games/tumblor/ExfController.h"
#include "games/tumblor/FloatStoneController.h"
#include "games/tumblor/GearController.h"
#include "games/tumblor/GlassesPower.h"
#include "games/tumblor/MagnetPowerController.h"
#include "games/tumblor/MultiCoinPowerController.h"
#include "games/tumblor/ObstacleController.h"
#include "games/tumblor/SheetController.h"
#include "games/tumblor/SlowPowerController.h"
#include "games/tumblor/StoneBarController.h"
#include "games/tumblor/StoneBarGroupController.h"
#include "games/tumblor/SuctionAreaController.h"
#include "games/tumblor/SuperPowerController.h"
#include "games/tumblor/TumblorContent.h"

#include <functional>
#include <map>

namespace dash_scene {

namespace {

using engine::GameObject;
using engine::Template;
using engine::Vector2;
namespace content = dash_content;

// The pivot is a fraction of the picture's size counted from its lower left corner, and that point
// lands on the object's origin: {0.5, 0} stands a picture on its origin, the default centres it.
engine::SpriteRenderer& Look(GameObject& o, std::string sprite, Vector2 size, int order,
                             Vector2 pivot = {0.5f, 0.5f}) {
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.setSprite({std::move(sprite), size, pivot});
    r.setSortingOrder(order);
    return r;
}

// The size a picture of `w` × `h` canvas pixels is shown at to be copied as painted: its canvas
// even, so that at half scale it is whole output pixels; a picture shown half a pixel off its
// painted size goes through the software drawer's scaled copy.
constexpr Vector2 Painted(int w, int h) {
    return {static_cast<float>(w) / content::kCanvasPixelsPerUnit,
            static_cast<float>(h) / content::kCanvasPixelsPerUnit};
}

// Adds a collider that reports overlaps without pushing anything, a box unless the caller names
// another shape. It comes back unsized, so the caller still has to set its size or radius.
template <class T = engine::BoxCollider2D>
T& Trigger(GameObject& o) {
    auto& c = o.AddComponent<T>();
    c.setIsTrigger(true);
    return c;
}

// The offset shifts the box's centre from the object's origin, which the pieces with their origin
// at the foot need.
void Box(GameObject& o, Vector2 size, Vector2 offset = {0, 0}) {
    auto& c = Trigger(o);
    c.setSize(size);
    c.setOffset(offset);
}

Template Stone() {
    // The origin is the stone's foot: its top is 1 above it, the lip below sinks into the ground.
    return {"Stone", [](GameObject& o) {
                o.setTag("Obstacle");
                Look(o, "dash/stone", Painted(158, 188), kPieceOrder, {0.5f, 0.2f});
                // The box reaches from 0.05 to 0.95 above the foot, so it stays just clear of the
                // ground line and just under the stone's top.
                Box(o, {0.9f, 0.9f}, {0, 0.5f});
                o.AddComponent<Tumblor::ObstacleController>();
            }};
}

Template Column() {
    return {"StoneColumn", [](GameObject& o) {
                o.setTag("Obstacle");
                // The picture is taken as 4.25 high with 0.25 of it below the origin, which leaves
                // 4 above the ground; the box on the next line covers 0.05 to 3.95 of that.
                Look(o, "dash/column", Painted(150, 638), kPieceOrder, {0.5f, 0.25f / 4.25f});
                Box(o, {0.85f, 3.9f}, {0, 2.0f});
                o.AddComponent<Tumblor::ObstacleController>();
            }};
}

Template BarGroup() {
    return {"BarGroup", [](GameObject& o) {
                // The tag and the trigger sit on each bar and not on the group, so a contact is
                // with one bar. All three are made at the group's origin, and the group's
                // controller is added last, once its bars exist.
                for (int i = 0; i < 3; ++i) {
                    GameObject& bar = o.CreateChild("Bar");
                    bar.setTag("Obstacle");
                    Look(bar, "dash/bar", Painted(136, 226), kPieceOrder);
                    Box(bar, {0.8f, 1.4f});
                    bar.AddComponent<Tumblor::StoneBarController>();
                }
                o.AddComponent<Tumblor::StoneBarGroupController>();
            }};
}

Template FloatStone() {
    return {"FloatStone", [](GameObject& o) {
                o.setTag("Obstacle");
                Look(o, "dash/float_stone", Painted(166, 166), kPieceOrder);
                Box(o, {0.85f, 0.85f});
                o.AddComponent<Tumblor::FloatStoneController>();
            }};
}

Template Chain() {
    // No tag and no collider: it only hangs. The obstacle component takes it back to the pool
    // behind the cube, as it does the stone it hangs from.
    return {"Chain", [](GameObject& o) {
                // With the pivot at the bottom edge, the object's position is the chain's lower
                // end and the picture rises from there.
                Look(o, "dash/chain", Painted(46, 1350), kChainOrder, {0.5f, 0});
                o.AddComponent<Tumblor::ObstacleController>();
            }};
}

// The type name and the tag are both "Diamond"; the type name has to match the key in
// PoolTemplates and the buffer's type.
Template Coin() {
    return {"Diamond", [](GameObject& o) {
                o.setTag("Diamond");
                Look(o, "dash/coin", Painted(76, 76), kCollectOrder);
                Trigger<engine::CircleCollider2D>(o).setRadius(0.25f);
                o.AddComponent<Tumblor::CoinController>();
            }};
}

// `T` has to be a component with a public `Duration`, which is the one thing set on it here.
template <class T>
Template Power(const char* type, const char* sprite, float duration) {
    // `sprite` is captured as a bare pointer, so it must outlive the template; the callers pass
    // string literals, which do.
    return {type, [sprite, duration](GameObject& o) {
                o.setTag("PowerUp");
                Look(o, sprite, Painted(112, 112), kCollectOrder);
                Trigger<engine::CircleCollider2D>(o).setRadius(0.36f);
                o.AddComponent<T>().Duration = duration;
            }};
}

Template Effect(const char* type, const char* sprite, Vector2 size, Vector2 offset = {0, 0}) {
    return {type, [sprite, size, offset](GameObject& o) {
                // The picture hangs on a child so that it can sit off the root, whose position
                // stays free for whatever places the effect. There is no collider, so an effect
                // takes part in no contacts.
                GameObject& look = o.CreateChild("Look");
                look.transform().setLocalPosition({offset.x, offset.y, 0});
                Look(look, sprite, size, kEffectOrder);
                o.AddComponent<Tumblor::ExfController>();
            }};
}

Template Suction() {
    return {
        "SuctionArea", [](GameObject& o) {
            GameObject& look = o.CreateChild("Look");
            look.transform().setLocalPosition({0, -0.5f, 0});
            Look(look, "dash/fx_magnet", {1.8f, 1.8f}, kEffectOrder);
            // The circle is on the root and so ignores the picture's half unit drop. It reaches
            // 2.5 from the origin, far beyond the picture's own 0.9 from its centre.
            Trigger<engine::CircleCollider2D>(o).setRadius(2.5f);
            // A body of its own, so it meets the coins, which have none.
            o.AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
            o.AddComponent<Tumblor::SuctionAreaController>();
        }};
}

Template Sheet(const char* type, bool tall) {
    return {type, [tall](GameObject& o) {
                const float h = tall ? 2.4f : 1.4f;
                const std::string base = tall ? "dash/sheet_long_" : "dash/sheet_short_";
                o.setTag("Target");
                // The sheet starts with picture "3", the last entry of `sheetState` below; keep
                // the two in step.
                Look(o, base + "3", {0.46f, h}, kPieceOrder);
                // The box stops 0.05 short of the picture at both ends.
                Box(o, {0.38f, h - 0.1f});
                auto& sheet = o.AddComponent<Tumblor::SheetController>();
                sheet.sheetState = {base + "1", base + "2", base + "3"};
                // Two heights, 0.1 beyond the sheet's upper and lower ends: 1.3 and -1.3 for the
                // tall sheet, 0.8 and -0.8 for the short one.
                sheet.posYGear = {h / 2 + 0.1f, -h / 2 - 0.1f};
            }};
}

Template Gear() {
    return {"Gear", [](GameObject& o) {
                // One order above the sheets, so a gear that overlaps a sheet is drawn over it.
                Look(o, "dash/gear", {0.6f, 0.6f}, kPieceOrder + 1);
                o.AddComponent<Tumblor::GearController>();
            }};
}

Template Boss() {
    return {"Boss", [](GameObject& o) {
                o.setTag("Target");
                // The first boss picture is only the starting look; the pictures for the levels
                // are listed in `bossLevel`.
                Look(o, "dash/boss_1", {1.5f, 1.5f}, kPieceOrder + 2, {0.5f, 0.14f});
                Box(o, {1.25f, 1.25f}, {0, 0.55f});
                GameObject& spikes = o.CreateChild("Spikes");
                // The spikes need an object of their own because they carry another tag than the
                // body: touching them meets an "Obstacle", touching the body a "Target".
                spikes.setTag("Obstacle");
                spikes.transform().setLocalPosition({-0.78f, 0.18f, 0});
                Look(spikes, "dash/boss_spikes", {0.36f, 0.56f}, kPieceOrder + 1);
                // This box covers x from -0.88 to -0.68, and the body's begins at -0.625, so
                // whatever comes from the left at spike height meets the spikes first. They end
                // 0.40 above the boss's origin; higher up there is only the body.
                Box(spikes, {0.2f, 0.44f});
                auto& boss = o.AddComponent<Tumblor::BossController>();
                boss.spikes = engine::Ref<GameObject>(spikes);
                const auto& kinds = content::BossKinds();
                // Levels follow the order of BossKinds, but picture names count from 1: kinds[0]
                // gets "dash/boss_1".
                for (size_t i = 0; i < kinds.size(); ++i)
                    boss.bossLevel.push_back({"dash/boss_" + std::to_string(i + 1),
                                              kinds[i].healPoint, kinds[i].spikes});
            }};
}

Template SheetBurst() {
    return {"SheetEfx", [](GameObject& o) {
                Look(o, "dash/sheet_burst", {1.8f, 1.8f}, kEffectOrder);
                o.AddComponent<Tumblor::BackObjectPool>();
            }};
}

}  // namespace

// `index` counts from 1 and is not checked: 1 gives "dash/cube_1", the picture the player's cube
// starts with.
std::string CubeSprite(int index) {
    return "dash/cube_" + std::to_string(index);
}

std::vector<Template> PoolTemplates() {
    // The keys must be spelled as the buffers' types are. Makers that take arguments are wrapped
    // in lambdas, since the map holds functions without any.
    const std::map<std::string, std::function<Template()>> makers{
        {"Stone", Stone},
        {"StoneColumn", Column},
        {"BarGroup", BarGroup},
        {"FloatStone", FloatStone},
        {"Chain", Chain},
        {"Diamond", Coin},
        {"SuperPower",
         [] { return Power<Tumblor::SuperPowerController>("SuperPower", "dash/power_super", 0); }},
        {"SlowPower",
         [] {
             return Power<Tumblor::SlowPowerController>("SlowPower", "dash/power_slow",
                                                        content::kSlowDuration);
         }},
        {"GlassesPower",
         [] {
             return Power<Tumblor::GlassesPower>("GlassesPower", "dash/power_glasses",
                                                 content::kGlassesDuration);
         }},
        {"MagnetPower",
         [] {
             return Power<Tumblor::MagnetPowerController>("MagnetPower", "dash/power_magnet",
                                                          content::kMagnetDuration);
         }},
        {"CoinPower",
         [] {
             return Power<Tumblor::MultiCoinPowerController>("CoinPower", "dash/power_coin",
                                                             content::kCoinPowerDuration);
         }},
        {"SuperEfx",
         [] {
             return Effect("SuperEfx", "dash/fx_super", Painted(226, 226), {0, -0.5f});
         }},
        {"SuctionArea", Suction},
        {"SlowEfx",
         [] {
             return Effect("SlowEfx", "dash/fx_slow", Painted(196, 196), {0, -0.5f});
         }},
        {"GlassesLine",
         [] {
             return Effect("GlassesLine", "dash/glasses_line", {7, 0.16f}, {3.9f, -0.5f});
         }},
        {"CoinPowerEfx",
         [] {
             return Effect("CoinPowerEfx", "dash/fx_coin", Painted(196, 196), {0, -0.5f});
         }},
        {"LongSheet", [] { return Sheet("LongSheet", true); }},
        {"ShortSheet", [] { return Sheet("ShortSheet", false); }},
        {"Gear", Gear},
        {"Boss", Boss},
        {"SheetEfx", SheetBurst},
    };
    std::vector<Template> out;
    // Templates come out in the order of PoolBuffers, the same order in which BuildVrdn fills the
    // pool's amounts. The two lists match index for index only while every buffer type has a
    // maker, so add both together.
    for (const content::Buffer& b : content::PoolBuffers()) {
        auto it = makers.find(b.type);
        if (it == makers.end()) {
            engine::log::Error("the dash pool has no template for '{}'", b.type);
            continue;
        }
        out.push_back(it->second());
    }
    return out;
}

std::vector<Template> CubeTemplates() {
    std::vector<Template> out;
    const auto& cubes = content::Cubes();
    for (size_t i = 0; i < cubes.size(); ++i) {
        // Copied, together with the sprite name, because the function below runs after this loop's
        // variables are gone.
        const content::Cube cube = cubes[i];
        // The position in Cubes sets the picture: the first cube gets number 1, the same numbering
        // CubeLooks uses for its "Character1" state. Reordering the cubes therefore changes which
        // picture each one shows.
        const std::string sprite = CubeSprite(static_cast<int>(i) + 1);
        out.push_back({cube.name, [cube, sprite](GameObject& o) {
                           // These cubes have a picture and their character data but no collider
                           // or body; the cube that is played is built apart, in BuildPlayer.
                           Look(o, sprite, {0.6f, 0.6f}, kPlayerOrder);
                           auto& c = o.AddComponent<Tumblor::Character>();
                           c.characterName = cube.name;
                           c.trailColor = engine::Color::Hex(cube.trail);
                           c.price = cube.price;
                           c.isFree = cube.isFree;
                       }});
    }
    return out;
}

}  // namespace dash_scene
