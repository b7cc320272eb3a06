/*
 * Builds the arena bottom up: BuildFloor lays the floor, fence and blocks, the navigation mesh is
 * baked from them, and then Character makes the player and the rivals and MakeMiniBot scatters the
 * free mini-bots. BuildMinibotWorld fixes that order and returns references to the parts of each
 * character. Child names and layers set here are a contract: NameHolder, KillZone and OnActorArrow
 * are looked up by name, and the layers decide which triggers meet. Free mini-bots and bonus packs
 * share MiniBotParts, so both kinds behave alike.
 */
#include "games/minibot/MinibotWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "games/minibot/AiBehaviour.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/FollowTheCollidedPlayer.h"
#include "games/minibot/KillEvent.h"
#include "games/minibot/MinibotArt.h"
#include "games/minibot/MinibotContent.h"
#include "games/minibot/NamePostion.h"
#include "shell/SceneKit.h"

#include <cmath>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using P = engine::PrimitiveType;

using minibot::kCharacterLayer;
// Tiles use this order and roads the next one up, so a road is drawn over the checks it crosses.
constexpr int kFloorOrder = -3;
// Metres a floor picture covers, and the length of a wall piece: the software renderer clips
// nothing at the near plane, so a piece that reaches behind the camera must be short enough to be
// left out whole.
constexpr float kFloorTile = 12.5f;

// One material serves all free mini-bots. It is made on the first call and kept until the program
// ends, so changing its colour in place would recolour every bot still using it.
const std::shared_ptr<engine::Material>& FreeLook() {
    static const auto kLook = minibot_art::Make("minibot/free", Color::Hex(0xdfe6ee));
    return kLook;
}

// Must run before the navigation mesh is built, because the walkable surface and the block
// obstacles are both created here.
void BuildFloor(engine::Scene& scene) {
    const float side = 2 * minibot::kArenaHalf;
    GameObject& floor = scene.Create("Floor");
    // The box is 2 high with its centre 1 below kFloorY, so its top face lies exactly at kFloorY.
    // In local space that face is y = 1: the tiles at 0.99, 0.02 thick, end flush with it, and the
    // roads at 1.0 stand 0.01 proud.
    floor.transform().setPosition({0, minibot::kFloorY - 1, 0});
    floor.AddComponent<engine::BoxCollider>().setSize({side, 2, side});
    floor.AddComponent<engine::NavMeshSurface>().size = {side, 2, side};
    // A play mat of plain checks crossed by roads. The light checks are the camera's background
    // (the lawn round the fence has that colour too), so only the dark ones are drawn, as flat
    // boxes: a plane is a grid of cells, and the software renderer pays for every pixel filled.
    auto dark = minibot_art::Make("minibot/mat_dark", Color::Hex(0xb2dd98));
    auto road = minibot_art::Make("minibot/road", Color::Hex(0xe8e2d0));
    // The division truncates, so the arena side has to be a whole multiple of kFloorTile, or a
    // strip along the far edges gets no tiles and no wall pieces.
    const int tiles = static_cast<int>(side / kFloorTile);
    // Middle of tile i along either axis, counted from the negative edge: tile 0 is centred 6.25
    // in from it, tile 1 at 18.75.
    const auto centre = [](int i) {
        return (static_cast<float>(i) + 0.5f) * kFloorTile - minibot::kArenaHalf;
    };
    // Only tiles whose x + z is odd are drawn: column 0 starts at z = 1, column 1 at z = 0, and
    // the step of 2 keeps the pattern.
    for (int x = 0; x < tiles; ++x)
        for (int z = (x + 1) % 2; z < tiles; z += 2)
            MakeMesh(floor, "Tile", P::Box, dark, {centre(x), 0.99f, centre(z)},
                     {kFloorTile, 0.02f, kFloorTile}, kFloorOrder);
    for (int line = 2; line < tiles; line += 2) {
        const float at = static_cast<float>(line) * kFloorTile - minibot::kArenaHalf;
        for (int i = 0; i < tiles; ++i) {
            MakeMesh(floor, "Road", P::Box, road, {at, 1.0f, centre(i)}, {1.6f, 0.02f, kFloorTile},
                     kFloorOrder + 1);
            MakeMesh(floor, "Road", P::Box, road, {centre(i), 1.0f, at}, {kFloorTile, 0.02f, 1.6f},
                     kFloorOrder + 1);
        }
    }

    // The walls: a low painted fence round the mat.
    auto wall = minibot_art::Make("minibot/wall", Color::Hex(0xff8c42));
    auto cap = minibot_art::Make("minibot/wall_cap", Color::Hex(0xffe27a));
    const float h = minibot::kWallHeight;
    const float y = minibot::kFloorY + h / 2;
    // Walls are 1 thick, so half a metre beyond the arena edge puts their inner faces exactly on
    // it.
    const float at = minibot::kArenaHalf + 0.5f;
    const int pieces = static_cast<int>(side / kFloorTile);
    // Sides 0 and 1 run along x, sides 2 and 3 along z. Even sides stand at the positive edge and
    // odd ones at the negative, so k = 1 is the fence at -z.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < pieces; ++i) {
            const float along = (static_cast<float>(i) + 0.5f) * kFloorTile - minibot::kArenaHalf;
            const float out = k % 2 ? -at : at;
            const bool acrossX = k < 2;
            const Vector3 size = acrossX ? Vector3{kFloorTile, h, 1} : Vector3{1, h, kFloorTile};
            GameObject& w = scene.Create("Wall");
            w.transform().setPosition(acrossX ? Vector3{along, y, out} : Vector3{out, y, along});
            w.AddComponent<engine::BoxCollider>().setSize(size);
            MakeMesh(w, "Look", P::Box, wall, {0, 0, 0}, size);
            // The cap is centred on the wall's top edge, so half of its 0.3 shows above, and it
            // overhangs by 0.1 on each side. It is only a mesh and does not widen the collider.
            MakeMesh(w, "Cap", P::Box, cap, {0, h / 2, 0}, {size.x + 0.2f, 0.3f, size.z + 0.2f});
        }

    // Toy blocks: a box with a bright top, cut out of the navigation mesh.
    static constexpr uint32_t kLooks[5] = {0x3d5af1, 0xe63946, 0x7bc950, 0x9b5de5, 0xffb627};
    // Layout positions and sizes are two-dimensional: their y is the world's z. Collider, obstacle
    // and look take the same size, so what blocks a body also blocks a path.
    for (const minibot::Block& b : minibot::Obstacles()) {
        const Color c = Color::Hex(kLooks[b.look % 5]);
        GameObject& o = scene.Create("Block");
        o.transform().setPosition({b.centre.x, minibot::kFloorY + b.height / 2, b.centre.y});
        const Vector3 size{b.size.x, b.height, b.size.y};
        o.AddComponent<engine::BoxCollider>().setSize(size);
        o.AddComponent<engine::NavMeshObstacle>().size = size;
        MakeMesh(o, "Look", P::Box, minibot_art::Make("minibot/block", c), {0, 0, 0}, size);
        MakeMesh(o, "Top", P::Box,
                 minibot_art::Make("minibot/block_top", minibot_art::Shade(c, 0.4f)),
                 {0, b.height / 2, 0}, {size.x * 0.8f, 0.25f, size.z * 0.8f});
    }
}

// A one-shot effect: 70 particles at time 0 and none after. The Destroy stop action lets the copy
// remove itself, so whoever spawns it need not keep track of it.
engine::Template Burst() {
    return {"particleExplosion", [](GameObject& o) {
                auto& p = o.AddComponent<engine::ParticleSystem>();
                p.main().loop = false;
                p.main().duration = 0.3f;
                p.main().startLifetime = {0.5f, 0.9f};
                p.main().startSpeed = {4, 9};
                p.main().startSize = {0.5f, 1.1f};
                p.main().gravityModifier = 1.2f;
                p.main().maxParticles = 120;
                p.main().stopAction = engine::ParticleSystemStopAction::Destroy;
                p.emission().rateOverTime = 0;
                p.emission().bursts = {{0, 70}};
                p.shape().shape = engine::ParticleShape::Sphere;
                p.shape().radius = 0.6f;
            }};
}

// A character: a rounded toy robot in its own patterned skin. The kill zone carries the look,
// so what grows is what shows.
GameObject& Character(engine::Scene& scene, int index, const engine::Template& burst,
                      std::vector<engine::Vector2> slots) {
    // Index 0 is the player, and the other indices are rivals named AI1, AI2 and so on. The tag,
    // the speed, the facing and the rival-only parts below all hang on this.
    const bool player = index == 0;
    std::string name = player ? "OurPlayer" : "AI" + std::to_string(index);
    GameObject& c = scene.Create(std::move(name));
    c.setTag(player ? "Player" : "AI");
    const engine::Vector2 at = minibot::StartOf(index);
    c.transform().setPosition({at.x, minibot::kFloorY, at.y});
    c.transform().setRotation(engine::math::Euler(0, player ? 0 : 180, 0));

    auto skin = minibot_art::Make(minibot_art::Skin(index), Color::white, minibot_art::Skin(index));
    skin->color = minibot_art::Coat(index);
    auto& control = c.AddComponent<ControlScript>();
    // The list arrives by value, so each character owns its slots and can change them without
    // disturbing the others.
    control.PlayerOffsetList = std::move(slots);
    control.texture = skin;
    if (player) control.Speed = minibot::kPlayerSpeed;

    auto& body = c.AddComponent<engine::Rigidbody>();
    body.setMass(1);
    // Keeps bumps from tipping or spinning the robot; its rotation changes only when code sets it.
    body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // The solid body sits one level down: what touches mini-bots and rivals is a direct child
    // (the kill zone), and the body only bumps.
    GameObject& solid = c.CreateChild("Frame").CreateChild("Body");
    solid.setLayer(minibot::kBodyLayer);
    auto& capsule = solid.AddComponent<engine::CapsuleCollider>();
    capsule.setRadius(minibot::kCharacterRadius);
    capsule.setHeight(1.8f);
    capsule.setCenter({0, 0.9f, 0});

    // Has to stay a direct child with this exact name, since BuildMinibotWorld finds it by name
    // and uses the result unchecked.
    GameObject& zone = c.CreateChild("KillZone");
    zone.setLayer(kCharacterLayer);
    auto& sphere = zone.AddComponent<engine::SphereCollider>();
    sphere.setIsTrigger(true);
    sphere.setRadius(minibot::kKillZoneRadius);
    sphere.setCenter({0, 0.9f, 0});
    zone.AddComponent<KillEvent>().particleExplosion = burst;
    const Color coat = minibot_art::Coat(index);
    auto shell = minibot_art::Make("minibot/shell", minibot_art::Shade(coat, 0.55f));
    auto dark = minibot_art::Make("minibot/visor", Color::Hex(0x1f2a3a));
    auto eye = minibot_art::Make("minibot/eye", Color::Hex(0x9ff0ff));
    MakeMesh(zone, "Torso", P::Box, skin, {0, 0.6f, 0}, {1.1f, 0.9f, 0.8f});
    MakeMesh(zone, "Head", P::Box, shell, {0, 1.4f, 0}, {0.95f, 0.7f, 0.8f});
    MakeMesh(zone, "Visor", P::Box, dark, {0, 1.42f, 0.38f}, {0.75f, 0.34f, 0.08f});
    MakeMesh(zone, "EyeL", P::Sphere, eye, {-0.17f, 1.43f, 0.42f}, Vector3(0.13f));
    MakeMesh(zone, "EyeR", P::Sphere, eye, {0.17f, 1.43f, 0.42f}, Vector3(0.13f));
    MakeMesh(zone, "Antenna", P::Cylinder, dark, {0, 1.9f, 0}, {0.06f, 0.2f, 0.06f});
    MakeMesh(zone, "Bulb", P::Sphere, skin, {0, 2.12f, 0}, Vector3(0.2f));
    MakeMesh(zone, "Wheels", P::Cylinder, dark, {0, 0.12f, 0}, {1.0f, 0.12f, 1.0f});
    // Sits under the kill zone so that it scales with it. The box spans 0 to 2.3, just above the
    // bulb centred at 2.12, and NamePostion reads its top to place the name.
    GameObject& top = zone.CreateChild("OnActorArrow");
    top.setLayer(kCharacterLayer);
    auto& box = top.AddComponent<engine::BoxCollider>();
    box.setIsTrigger(true);
    box.setSize({1, 2.3f, 1});
    box.setCenter({0, 1.15f, 0});

    // Hangs from the root, not from the kill zone: NamePostion searches its parent's children for
    // the box, and growth must not scale the holder.
    c.CreateChild("NameHolder").AddComponent<NamePostion>();

    // Only rivals get a sense sphere, a navigation agent and AiBehaviour. Agent and behaviour
    // start from the same wander speed.
    if (!player) {
        GameObject& sense = c.CreateChild("Sense");
        sense.setLayer(minibot::kSenseLayer);
        auto& ring = sense.AddComponent<engine::SphereCollider>();
        ring.setIsTrigger(true);
        ring.setRadius(minibot::kSenseRadius);
        auto& agent = c.AddComponent<engine::NavMeshAgent>();
        agent.setSpeed(minibot::kWanderSpeed);
        agent.setAcceleration(minibot::kAgentAcceleration);
        c.AddComponent<AiBehaviour>().wanderSpeed = minibot::kWanderSpeed;
    }
    return c;
}

}  // namespace

namespace {

void MiniBotParts(GameObject& o) {
    o.setTag("MiniBot");
    o.setLayer(minibot::kMiniBotLayer);
    o.transform().setLocalScale(Vector3(minibot::kBotSize));
    auto& mesh = o.AddComponent<engine::MeshRenderer>();
    mesh.setMesh(P::Box);
    mesh.setSharedMaterial(FreeLook());
    o.AddComponent<engine::BoxCollider>().setIsTrigger(true);
    // The renderer is added first because the script is given a pointer to it.
    o.AddComponent<FollowTheCollidedPlayer>().Myrend = &mesh;
}

}  // namespace

GameObject& MakeMiniBot(engine::Scene& scene, float x, float z) {
    GameObject& o = scene.Create("MiniBot");
    o.transform().setPosition({x, minibot::kHopLow, z});
    MiniBotParts(o);
    return o;
}

engine::Template BonusPack() {
    return {"aiTemplate", [](GameObject& pack) {
                // Five free mini-bots in a heap round the place the copy is made at.
                for (int k = 0; k < minibot::kBonusPack; ++k) {
                    GameObject& bot = pack.CreateChild("MiniBot");
                    const engine::Vector2 spread = engine::Random::insideUnitCircle() * 2.5f;
                    // The offset is at most 2.5 from the pack's centre. Height is 0 here, unlike
                    // in MakeMiniBot, so the pack itself must be placed at the height the bots
                    // should have.
                    bot.transform().setLocalPosition({spread.x, 0, spread.y});
                    MiniBotParts(bot);
                }
            }};
}

MinibotWorld BuildMinibotWorld(engine::Scene& scene, int extraMiniBots) {
    BuildFloor(scene);
    engine::NavMeshBuildSettings nav;
    nav.cellSize = 0.4f;
    // Runs after the floor and blocks exist and before any agent is added.
    engine::NavMesh::Build(scene, nav);

    MinibotWorld world;
    const auto& places = minibot::MiniBotPlaces();
    // Counts the layout's bots, the extra ones and the largest bonus, so even a character that
    // gathers them all does not run out of slots.
    const int most = static_cast<int>(places.size()) + extraMiniBots +
                     4 * minibot::kMostBonusCopies * minibot::kBonusPack;
    const std::vector<engine::Vector2> slots = minibot::OffsetList(most);
    const engine::Template burst = Burst();
    for (int k = 0; k < minibot::kCharacters; ++k) {
        // The three lists grow together, so the same index means the same character in each.
        GameObject& c = Character(scene, k, burst, slots);
        world.characters.emplace_back(&c);
        world.holders.emplace_back(&c.transform().Find("NameHolder")->gameObject());
        world.killZones.emplace_back(&c.transform().Find("KillZone")->gameObject());
    }
    world.player = world.characters.front();
    for (const engine::Vector2& p : places) MakeMiniBot(scene, p.x, p.y);
    // More for the benchmarks: a grid over the floor, clear of the walls.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(extraMiniBots))));
    for (int i = 0; i < extraMiniBots; ++i) {
        const float span = 2 * (minibot::kArenaHalf - 4);
        const float x = -span / 2 + span * (static_cast<float>(i % side) + 0.5f) / side;
        const float z = -span / 2 + span * (static_cast<float>(i / side) + 0.5f) / side;
        MakeMiniBot(scene, x, z);
    }
    // Made here if need be: the colliders above wake, and make it, only once the builder returns.
    auto& physics = scene.System<engine::Physics3D>();
    // Sense spheres ignore kill zones, solid bodies and each other; otherwise a rival's sphere
    // would be set off by its own parts.
    physics.IgnoreLayerCollision(minibot::kSenseLayer, kCharacterLayer);
    physics.IgnoreLayerCollision(minibot::kSenseLayer, minibot::kBodyLayer);
    physics.IgnoreLayerCollision(minibot::kSenseLayer, minibot::kSenseLayer);
    return world;
}
