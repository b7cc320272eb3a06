// The level scenes "s1" to "s7": an arena of snow slabs over the water, the player and ten bots
// each pushing a snowball, the follow camera, the joystick and the round's manager.
#include "games/snowball/ArenaScenes.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "games/snowball/AIBehaviour.h"
#include "games/snowball/ArenaArt.h"
#include "games/snowball/ArenaContent.h"
#include "games/snowball/ArenaShadow.h"
#include "games/snowball/ArenaSound.h"
#include "games/snowball/ArenaStick.h"
#include "games/snowball/ArenaUi.h"
#include "games/snowball/KCameraFollow.h"
#include "games/snowball/KGlobal.h"
#include "games/snowball/OurPlayerMovement.h"
#include "games/snowball/SnowBallBehaviour.h"
#include "shell/SceneKit.h"

#include <cmath>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr int kBots = 10;
// Draw order of the world: the ice under the snow, the snow, the shadows, then what stands on
// it, so the big flat pieces never cover a character in the depth sort.
constexpr int kIceOrder = -4;
constexpr int kSnowOrder = -3;
constexpr int kPatchOrder = -2;
const Color kWater = Color::Hex(0x0e4d7a);
constexpr float kEdgeBand = 1.2f;  // metres of bare ice round the snow

void BuildFloor(engine::Scene& scene, const arena::Layout& layout) {
    // Plain: slabs overlap (a disc is four turned squares), and a pattern would show the seams.
    auto snow = arena_art::Make("snowball/snow", layout.snow);
    auto ice = arena_art::Make("snowball/ice", layout.ice);
    auto deep = arena_art::Make("snowball/ice_deep", arena_art::Shade(layout.ice, -0.35f));
    for (const arena::Slab& s : layout.slabs) {
        GameObject& slab = scene.Create("Arena");
        slab.setTag("Arena");
        slab.setLayer(arena::kFloorLayer);
        slab.transform().setPosition({s.centre.x, -1, s.centre.y});
        slab.transform().setRotation(engine::math::Euler(0, s.yaw, 0));
        slab.AddComponent<engine::BoxCollider>().setSize({s.size.x, 2, s.size.y});
        auto& walk = slab.AddComponent<engine::NavMeshSurface>();
        walk.size = {s.size.x, 2, s.size.y};
        if (!s.drawn) continue;
        // The snow stops short of the slab's edge, leaving a band of ice that warns of the drop.
        // One quad turned face up: the snow sorts only among itself (its own order), so a
        // plane's 10 × 10 cells bought nothing but ten times the rows for the painter to find.
        MakeMesh(slab, "Snow", engine::PrimitiveType::Quad, snow, {0, 1, 0},
                 {s.size.x - 2 * kEdgeBand, s.size.y - 2 * kEdgeBand, 1}, kSnowOrder)
            .transform()
            .setLocalRotation(engine::math::Euler(90, 0, 0));
        MakeMesh(slab, "Ice", engine::PrimitiveType::Box, ice, {0, -0.02f, 0},
                 {s.size.x, 2, s.size.y}, kIceOrder);
        MakeMesh(slab, "Berg", engine::PrimitiveType::Box, deep, {0, -2.4f, 0},
                 {s.size.x * 0.86f, 2.8f, s.size.y * 0.86f}, kIceOrder);
    }
    for (const arena::Disc& d : layout.discs) {
        GameObject& disc = scene.Create("ArenaLook");
        disc.transform().setPosition({d.centre.x, 0, d.centre.y});
        const float snowAcross = 2 * (d.radius - kEdgeBand);
        MakeMesh(disc, "Snow", engine::PrimitiveType::Cylinder, snow, {0, -0.005f, 0},
                 {snowAcross, 0.005f, snowAcross}, kSnowOrder);
        MakeMesh(disc, "Ice", engine::PrimitiveType::Cylinder, ice, {0, -1.02f, 0},
                 {2 * d.radius, 1, 2 * d.radius}, kIceOrder);
        MakeMesh(disc, "Berg", engine::PrimitiveType::Cylinder, deep, {0, -2.4f, 0},
                 {1.72f * d.radius, 1.4f, 1.72f * d.radius}, kIceOrder);
    }
    // Patches of glassy ice and drifted snow on the floor, so its breadth reads as ground.
    auto glaze = arena_art::Make("snowball/glaze", Color::Hex(0xc9e3f6));
    auto drift = arena_art::Make("snowball/drift", Color::Hex(0xffffff));
    GameObject& patches = scene.Create("Patches");
    for (int k = 0; k < 60; ++k) {
        // A golden-angle spiral spreads them evenly whatever the arena's shape.
        const float r = 4.2f * std::sqrt(static_cast<float>(k) + 0.5f);
        const float a = 2.39996f * static_cast<float>(k);
        const engine::Vector2 at{r * std::cos(a), r * std::sin(a)};
        const float size = 1.6f + 1.4f * static_cast<float>((k * 7) % 5) / 4;
        // Well inside the snow: a patch on the edge band would blur the warning.
        const float reach = 1.6f * size + kEdgeBand + 0.5f;
        bool inside = true;
        for (int turn = 0; turn < 8 && inside; ++turn) {
            const float t = engine::math::kPi / 4 * static_cast<float>(turn);
            inside = arena::OnFloor(layout, at + reach * engine::Vector2{std::cos(t), std::sin(t)});
        }
        if (!inside) continue;
        MakeMesh(patches, "Patch", engine::PrimitiveType::Cylinder, k % 3 ? drift : glaze,
                 {at.x, 0.01f, at.y}, {size * 1.6f, 0.005f, size}, kPatchOrder)
            .transform()
            .setRotation(engine::math::Euler(0, 37.0f * static_cast<float>(k), 0));
    }
    // Floes drifting far below, so the edge reads as a drop into the sea.
    auto floe = arena_art::Make("snowball/floe", Color::Hex(0x9fd6ee));
    GameObject& sea = scene.Create("Sea");
    for (int k = 0; k < 10; ++k) {
        const float a = 0.63f * static_cast<float>(k) + 0.3f;
        const float r = 48 + 9 * static_cast<float>(k % 3);
        MakeMesh(sea, "Floe", engine::PrimitiveType::Box, floe,
                 {r * std::cos(a), -9.0f - static_cast<float>(k % 2), r * std::sin(a)},
                 {7 + static_cast<float>(k % 4) * 2, 0.8f, 5 + static_cast<float>(k % 3) * 2},
                 kIceOrder - 1);
    }
}

engine::Template BurstTemplate() {
    return {"ExplosionBallOnBall", [](GameObject& o) {
                auto& p = o.AddComponent<engine::ParticleSystem>();
                p.main().loop = false;
                p.main().duration = 0.3f;
                p.main().startLifetime = {0.45f, 0.85f};
                p.main().startSpeed = {3, 7};
                p.main().startSize = {0.3f, 0.6f};
                p.main().startColor =
                    Color::Hex(0xaed6f2);  // icy blue: white would vanish on the snow
                p.main().gravityModifier = 0.9f;
                p.main().maxParticles = 80;
                p.main().stopAction = engine::ParticleSystemStopAction::Destroy;
                p.emission().rateOverTime = 0;
                p.emission().bursts = {{0, 36}};
                p.shape().shape = engine::ParticleShape::Sphere;
                p.shape().radius = 0.3f;
            }};
}

engine::Template BallTemplate() {
    auto look = arena_art::Make("snowball/ball", Color::Hex(0xfdfeff), arena_art::kSnow);
    engine::Template burst = BurstTemplate();
    return {"SnowBall", [look, burst](GameObject& o) {
                o.setTag("SnowBall");
                auto& mesh = o.AddComponent<engine::MeshRenderer>();
                mesh.setMesh(engine::PrimitiveType::Sphere);
                mesh.setSharedMaterial(look);
                // Off for the first second: SnowBallBehaviour switches it on.
                auto& sphere = o.AddComponent<engine::SphereCollider>();
                sphere.setEnabled(false);
                auto& body = o.AddComponent<engine::Rigidbody>();
                body.setMass(arena::kBallMass);
                body.setDrag(arena::kBallDrag);
                body.setConstraints(engine::RigidbodyConstraints::FreezeAll);
                o.AddComponent<SnowBallBehaviour>().ExplosionBallOnBall = burst;
                o.AddComponent<ArenaShadow>().width = 0.9f;
            }};
}

// Sparkles round a character: gold for a growth, mint for a revive. Inactive until shown.
GameObject& Sparkles(GameObject& character, std::string name, Color color) {
    GameObject& fx = character.CreateChild(std::move(name));
    fx.transform().setLocalPosition({0, 1.0f, 0});
    auto& p = fx.AddComponent<engine::ParticleSystem>();
    p.main().startLifetime = {0.5f, 0.9f};
    p.main().startSpeed = {1.2f, 2.6f};
    p.main().startSize = {0.12f, 0.28f};
    p.main().startColor = color;
    p.main().gravityModifier = -0.15f;
    p.main().maxParticles = 120;
    p.emission().rateOverTime = 60;
    p.shape().shape = engine::ParticleShape::Sphere;
    p.shape().radius = 0.7f;
    fx.SetActive(false);
    return fx;
}

// A snow-kid: the name anchor first (the floating label tracks it), then a round body in a
// coat, a head with eyes, a bobble hat and a scarf.
GameObject& Character(engine::Scene& scene, std::string name, int index, Vector3 position,
                      float facing) {
    GameObject& c = scene.Create(std::move(name));
    c.transform().setPosition(position);
    c.transform().setRotation(engine::math::Euler(0, facing, 0));
    GameObject& anchor = c.CreateChild("NameAnchor");
    anchor.transform().setLocalPosition({0, 2.6f, 0});

    const Color coat = arena_art::Coat(index);
    auto coatMat = arena_art::Make("snowball/coat", coat);
    auto hatMat = arena_art::Make("snowball/hat", arena_art::Shade(coat, -0.3f));
    auto scarfMat = arena_art::Make("snowball/scarf", arena_art::Shade(coat, 0.55f));
    auto skin = arena_art::Make("snowball/skin", Color::Hex(0xffe0c2));
    auto eye = arena_art::Make("snowball/eye", Color::Hex(0x1f1f24));
    auto white = arena_art::Make("snowball/pompom", Color::Hex(0xffffff));
    using P = engine::PrimitiveType;
    MakeMesh(c, "Body", P::Capsule, coatMat, {0, 0.66f, 0}, {1.1f, 0.6f, 1.1f});
    MakeMesh(c, "Head", P::Sphere, skin, {0, 1.58f, 0}, Vector3(0.86f));
    MakeMesh(c, "EyeL", P::Box, eye, {-0.17f, 1.63f, 0.39f}, {0.11f, 0.16f, 0.06f});
    MakeMesh(c, "EyeR", P::Box, eye, {0.17f, 1.63f, 0.39f}, {0.11f, 0.16f, 0.06f});
    MakeMesh(c, "Hat", P::Sphere, hatMat, {0, 1.82f, -0.03f}, {0.9f, 0.58f, 0.9f});
    MakeMesh(c, "Bobble", P::Sphere, white, {0, 2.18f, -0.06f}, Vector3(0.24f));
    MakeMesh(c, "Scarf", P::Cylinder, scarfMat, {0, 1.2f, 0}, {0.96f, 0.08f, 0.96f});

    auto& body = c.AddComponent<engine::Rigidbody>();
    body.setMass(arena::kCharacterMass);
    body.setDrag(arena::kCharacterDrag);
    body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
    auto& capsule = c.AddComponent<engine::CapsuleCollider>();
    capsule.setRadius(arena::kCharacterRadius);
    capsule.setHeight(arena::kCharacterHeight);
    capsule.setCenter({0, arena::kCharacterHeight / 2, 0});
    c.AddComponent<ArenaShadow>().width = 1.3f;
    return c;
}

engine::Joystick& Joystick(engine::Scene& scene) {
    GameObject& canvas = MakeCanvas(scene, "JoystickCanvas");
    // Invisible: it only takes the presses below the display.
    engine::Image& area =
        MakeImage(canvas, "JoystickArea", {{540, 700}, {1080, 1400}}, "", Color(1, 1, 1, 0));
    engine::Image& base =
        MakeDecor(canvas, "Joystick", {{540, 380}, {360, 360}}, arena_art::kStickBase);
    engine::Image& knob =
        MakeDecor(base.gameObject(), "Knob", {{540, 380}, {160, 160}}, arena_art::kStickKnob);
    auto& stick = base.gameObject().AddComponent<engine::Joystick>();
    stick.setRadius(130);
    stick.handle = knob.gameObject().GetComponent<engine::RectTransform>();
    area.gameObject().AddComponent<ArenaStick>().stick = &stick;
    return stick;
}

}  // namespace

void BuildArena(engine::Scene& scene, int level) {
    const auto& layouts = arena::Layouts();
    if (level < 1 || level > static_cast<int>(layouts.size())) {
        engine::log::Error("BuildArena: there is no arena {} (1 to {})", level, layouts.size());
        return;
    }
    const arena::Layout& layout = layouts[static_cast<size_t>(level - 1)];
    scene.setFixedDeltaTime(arena::kFixedStep);
    BuildFloor(scene, layout);
    engine::NavMesh::Build(scene);

    const engine::Template ball = BallTemplate();
    // Eleven places round a circle, everyone facing the middle; the player at the bottom.
    auto place = [&](int k) {
        const float a = -engine::math::kPi / 2 + 2 * engine::math::kPi * static_cast<float>(k) / 11;
        const Vector3 at{layout.spawnRadius * std::cos(a), 0, layout.spawnRadius * std::sin(a)};
        if (!arena::OnFloor(layout, {at.x, at.z}))
            engine::log::Warn("BuildArena: start {} of arena '{}' is off the floor", k,
                              layout.name);
        return at;
    };
    auto facingOf = [](const Vector3& at) {
        return engine::math::kRad2Deg * std::atan2(-at.x, -at.z);
    };

    const Vector3 playerAt = place(0) + Vector3(0, 0.02f, 0);
    GameObject& player = Character(scene, "Player", 0, playerAt, facingOf(playerAt));
    player.setTag("Player");
    auto& movement = player.AddComponent<OurPlayerMovement>();
    movement.Speed = arena::kPlayerSpeed;
    movement.newball = ball;
    movement.sizeUp = &Sparkles(player, "sizeUp", Color::Hex(0xffc83d));
    movement.sizeUp1 = &Sparkles(player, "sizeUp1", Color::Hex(0x4ecdc4));
    SnowBallBehaviour::MakeHeld(player, ball);

    std::vector<engine::Ref<GameObject>> bots;
    std::vector<engine::Ref<GameObject>> anchors;
    for (int k = 1; k <= kBots; ++k) {
        const Vector3 at = place(k);
        std::string name = "AI";
        name += std::to_string(k);
        GameObject& bot = Character(scene, std::move(name), k, at, facingOf(at));
        bot.setTag("Target");
        auto& agent = bot.AddComponent<engine::NavMeshAgent>();
        agent.setSpeed(arena::kBotWanderSpeed);
        agent.setAcceleration(arena::kAgentAcceleration);
        auto& ai = bot.AddComponent<AIBehaviour>();
        ai.wanderSpeed = arena::kBotWanderSpeed;
        ai.walk = false;  // the bots wander from the start
        ai.newball = ball;
        SnowBallBehaviour::MakeHeld(bot, ball);
        bots.push_back(&bot);
        anchors.push_back(&bot.transform().GetChild(0).gameObject());
    }

    MainCameraOptions view;
    view.orthographic = false;
    // Where KCameraFollow holds it: the height is absolute, not above the player.
    view.position = playerAt + Vector3(arena::kCameraXoffset, 0, arena::kCameraZoffset);
    view.position.y = arena::kCameraYoffset;
    view.background = kWater;
    GameObject& cameraObject = MakeMainCamera(scene, view);
    cameraObject.transform().setRotation(engine::math::Euler(arena::kCameraPitch, 0, 0));
    auto& camera = *cameraObject.GetComponent<engine::Camera>();
    camera.setFieldOfView(arena::kCameraFieldOfView);
    camera.setFarClipPlane(250);
    auto& follow = cameraObject.AddComponent<KCameraFollow>();
    follow.FollowedObject = &player.transform();
    follow.Xoffset = arena::kCameraXoffset;

    GameObject& manager = scene.Create("GameManager");
    auto& global = manager.AddComponent<KGlobal>();
    global.AI = bots;
    manager.AddComponent<ArenaSound>();

    // Handed over here: looking it up when the player starts walks every object of the level.
    movement.joystick = &Joystick(scene);
    const ArenaUi ui = BuildArenaUi(scene, player.transform().GetChild(0).gameObject(), anchors);
    global.WinGameUI = ui.winPanel;
    movement.lose = ui.losePanel;
}

void RegisterArenaScenes(engine::Engine& engine) {
    arena_art::Register();
    arena_sound::Register();
    engine::Layers::Define(arena::kFloorLayer, "Arena");
    for (int level = 1; level <= static_cast<int>(arena::Layouts().size()); ++level) {
        std::string name = "s";
        name += std::to_string(level);
        engine.RegisterScene(std::move(name),
                             [level](engine::Scene& scene) { BuildArena(scene, level); });
    }
}
