/*
 * Builds the crowd game's playable scene in one pass, from the ground and town to the navigation
 * mesh, the player, the manager, the street people, the camera and the panels. One city layout
 * feeds the town, the path nodes and the street people, so all three agree on where things stand.
 * Collision layers are set first and decide who may touch whom. Rival leaders are not created
 * here: the manager gets templates for leaders and followers. The steps run in order of need:
 * obstacles before the mesh is built, the mesh before any agent, and the interface last because it
 * takes pointers to the manager, timer and chooser.
 */
#include "games/crowd/CityScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "games/crowd/AceHelper.h"
#include "games/crowd/AllNodes.h"
#include "games/crowd/CityContent.h"
#include "games/crowd/ClearViewer.h"
#include "games/crowd/CrowdArt.h"
#include "games/crowd/CrowdFigure.h"
#include "games/crowd/CrowdLog.h"
#include "games/crowd/CrowdSound.h"
#include "games/crowd/CrowdText.h"
#include "games/crowd/CrowdUi.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/GameTimer.h"
#include "games/crowd/Leader.h"
#include "games/crowd/OnScreenObjsCount.h"
#include "games/crowd/PlayerController.h"
#include "games/crowd/PlayerMaterialChanger.h"
#include "games/crowd/PlayerMovement.h"
#include "games/crowd/RotateCharacter.h"
#include "games/crowd/TouchRotateSingle.h"
#include "games/crowd/TriggerSearch.h"
#include "games/crowd/camFollower.h"
#include "games/crowd/particleController.h"
#include "shell/RandomName1.h"
#include "shell/SceneKit.h"

#include <cmath>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// Draw order of the flat pieces, so they never cover what stands on them.
constexpr int kGroundOrder = -4;
constexpr int kMarkOrder = -3;
constexpr int kKerbOrder = -2;
// The join bursts draw over the town: a system among the meshes would cut their far-to-near
// run in two at every burst, and a puff a metre over a person's head reads the same on top.
constexpr int kBurstOrder = 1;
// The camera starts d above and 1.5 d behind the player, so a downward pitch of atan(1 / 1.5),
// about 33.7 degrees, aims it at the player's start whatever d is. Change the 1.5 here and in the
// start position together.
const float kCameraPitch = std::atan(1 / 1.5f) * engine::math::kRad2Deg;  // the offset's slope

// The object sits half a unit down, so a piece at local height 0.5 lies at world height 0. The
// paving and the lines sit 0.01 higher, on top of the asphalt.
void BuildGround(engine::Scene& scene) {
    GameObject& ground = scene.Create("Ground");
    ground.setLayer(city::kGroundLayer);
    ground.transform().setPosition({0, -0.5f, 0});
    auto& walk = ground.AddComponent<engine::NavMeshSurface>();
    walk.size = {2 * city::kHalf, 1, 2 * city::kHalf};
    // One quad: the street lies under everything at an order of its own, so it needs none of
    // a plane's cells to sort right against what stands on it.
    const float across = 2 * city::kHalf;
    // A quad stands upright by default; the quarter turn about X lays it flat with its visible
    // side up.
    MakeMesh(ground, "Asphalt", PrimitiveType::Quad,
             crowd_art::Make("crowd/asphalt", Color::Hex(0x6b7280)), {0, 0.5f, 0},
             {across, across, 1}, kGroundOrder)
        .transform()
        .setLocalRotation(engine::math::Euler(90, 0, 0));
    // The plaza's paving and the avenues' centre lines.
    MakeMesh(ground, "Plaza", PrimitiveType::Cylinder,
             crowd_art::Make("crowd/plaza", Color::Hex(0xe9d8b4)), {0, 0.51f, 0}, {34, 0.005f, 34},
             kMarkOrder);
    const auto line = crowd_art::Make("crowd/line", Color::Hex(0xfff4d6));
    // Dashes go every 8 units along both avenues, and those within 20 of the centre are skipped to
    // leave the 34-wide plaza clear. That drops -14, -6, 2, 10 and 18, so each avenue has dashes
    // at -62 to -22 and at 26 to 58, eleven in all.
    for (float at = -62; at <= 62; at += 8) {
        if (std::abs(at) < 20) continue;
        MakeMesh(ground, "Line", PrimitiveType::Box, line, {at, 0.51f, 0}, {3, 0.01f, 0.3f},
                 kMarkOrder);
        MakeMesh(ground, "Line", PrimitiveType::Box, line, {0, 0.51f, at}, {0.3f, 0.01f, 3},
                 kMarkOrder);
    }
}

// A building in its unit box (its object carries the size): four painted walls and a plain
// roof. A roof has no windows, and a facade mapped texel by texel onto the roofs the camera
// looks down on was the dearest part of a drawn frame. Each building has materials of its own:
// the see-through fade changes one building only.
void BuildHouse(GameObject& house, int style, int k) {
    // The four walls share this one material, so fading it once changes them all. The style wraps
    // over four facades (5 gives facade 1) and must not be negative, or the index would fall
    // before the array.
    const auto wall =
        crowd_art::Make("crowd/building", crowd_art::WallTint(k), crowd_art::kFacade[style % 4]);
    static constexpr float kWallYaw[4] = {0, 180, -90, 90};  // facing south, north, east, west
    for (float yaw : kWallYaw) {
        // The same yaw moves the wall out from the centre and turns it, so its face points
        // outward. A yaw of 90 takes (0, 0, -0.5) to (-0.5, 0, 0), the west side.
        const Vector3 out = engine::math::Euler(0, yaw, 0) * Vector3(0, 0, -0.5f);
        MakeMesh(house, "Wall", PrimitiveType::Quad, wall, out, Vector3(1))
            .transform()
            .setLocalRotation(engine::math::Euler(0, yaw, 0));
    }
    // The roof takes the same k as the walls, which makes it a darker shade of that building's own
    // tint.
    MakeMesh(house, "Roof", PrimitiveType::Quad,
             crowd_art::Make("crowd/roof", crowd_art::RoofTint(k)), {0, 0.5f, 0}, Vector3(1))
        .transform()
        .setLocalRotation(engine::math::Euler(90, 0, 0));
}

// Layout boxes give a ground position and a full size, so pavements and buildings are raised by
// half their height to stand on the ground. The obstacles added here must exist before
// BuildCrowdCity builds the navigation mesh, or paths would run through them.
void BuildTown(engine::Scene& scene, const city::Layout& town) {
    GameObject& blocks = scene.Create("Town");
    const auto kerb = crowd_art::Make("crowd/kerb", Color::Hex(0xd9d4cc));
    for (const city::Box& p : town.pavements)
        MakeMesh(blocks, "Pavement", PrimitiveType::Box, kerb,
                 {p.centre.x, p.size.y / 2, p.centre.z}, p.size, kKerbOrder);
    // Counts buildings in layout order to pick tints. There are six, so the seventh building (k =
    // 6) has the first one's colour again.
    int k = 0;
    for (const city::Box& b : town.buildings) {
        GameObject& house = blocks.CreateChild("Building");
        // ClearViewer looks for this tag on the object that owns the struck collider. Tag and
        // collider therefore both belong on the house itself, with the walls and roof below it as
        // the pieces to fade.
        house.setTag("buildings");
        house.setLayer(city::kBuildingLayer);
        house.transform().setLocalPosition({b.centre.x, b.size.y / 2, b.centre.z});
        // The size goes on the object's scale, so the unit-sized walls and roof stretch with it
        // and the collider and obstacle below need no size of their own.
        house.transform().setLocalScale(b.size);
        BuildHouse(house, b.style, k++);
        house.AddComponent<engine::BoxCollider>();
        house.AddComponent<engine::NavMeshObstacle>();
    }
    const auto trunk = crowd_art::Make("crowd/trunk", Color::Hex(0x8d5a3b));
    const auto leaves = crowd_art::Make("crowd/leaves", Color::Hex(0x5fb55a));
    for (const Vector3& t : town.trees) {
        GameObject& tree = blocks.CreateChild("Tree");
        tree.transform().setLocalPosition(t);
        MakeMesh(tree, "Trunk", PrimitiveType::Cylinder, trunk, {0, 0.9f, 0}, {0.35f, 0.9f, 0.35f});
        MakeMesh(tree, "Crown", PrimitiveType::Sphere, leaves, {0, 2.5f, 0}, {2.4f, 2.2f, 2.4f});
        // The cut follows the trunk, not the crown: 0.6 wide against 2.4, so people can walk under
        // the leaves.
        auto& cut = tree.AddComponent<engine::NavMeshObstacle>();
        cut.center = {0, 1, 0};
        cut.size = {0.6f, 2, 0.6f};
    }
    static constexpr unsigned kCarColours[5] = {0xe63946, 0x3a86ff, 0xffc83d, 0xf1faee, 0x2ec4b6};
    const auto glass = crowd_art::Make("crowd/glass", Color::Hex(0x2a3f5f));
    for (const city::Box& c : town.cars) {
        GameObject& car = blocks.CreateChild("Car");
        car.transform().setLocalPosition(c.centre);
        // Car colours wrap over the five entries, so style 7 takes index 2, the yellow one.
        const auto paint = crowd_art::Make("crowd/car", Color::Hex(kCarColours[c.style % 5]));
        MakeMesh(car, "Body", PrimitiveType::Box, paint, {0, 0.45f, 0}, {c.size.x, 0.7f, c.size.z});
        MakeMesh(car, "Cabin", PrimitiveType::Box, glass, {0, 1.0f, -0.2f},
                 {c.size.x * 0.85f, 0.5f, c.size.z * 0.5f});
        auto& cut = car.AddComponent<engine::NavMeshObstacle>();
        // Centre 0.6 is half of the 1.2 height, so the obstacle starts at the ground. Keep the two
        // in step when changing either.
        cut.center = {0, 0.6f, 0};
        cut.size = {c.size.x, 1.2f, c.size.z};
    }
    // The town's edge: low walls keep the player's leader on the ground (the people keep to the
    // mesh by themselves). On the buildings' layer, which the people ignore; untagged, so the
    // camera's ray never fades them.
    for (int side = 0; side < 4; ++side) {
        GameObject& edge = blocks.CreateChild("Edge");
        edge.setLayer(city::kBuildingLayer);
        // Each wall is 1 thick and centred half a unit outside the town, which puts its inner face
        // exactly on the edge at kHalf.
        const float out = city::kHalf + 0.5f;
        // Sides 0 and 1 run along X at the negative and positive Z edges; sides 2 and 3 run along
        // Z at the negative and positive X edges.
        const bool alongX = side < 2;
        const float sign = side % 2 ? 1.0f : -1.0f;
        edge.transform().setLocalPosition(alongX ? Vector3(0, 1, sign * out)
                                                 : Vector3(sign * out, 1, 0));
        // The length reaches half a unit past the neighbouring walls' centre lines at both ends,
        // so the four walls overlap at the corners and leave no gap to slip through.
        edge.AddComponent<engine::BoxCollider>().setSize(alongX ? Vector3(2 * out + 1, 2, 1)
                                                                : Vector3(1, 2, 2 * out + 1));
    }
    // The fountain in the middle of the plaza.
    GameObject& fountain = blocks.CreateChild("Fountain");
    MakeMesh(fountain, "Basin", PrimitiveType::Cylinder,
             crowd_art::Make("crowd/stone", Color::Hex(0xc9c2b8)), {0, 0.35f, 0}, {6, 0.35f, 6});
    MakeMesh(fountain, "Water", PrimitiveType::Cylinder,
             crowd_art::Make("crowd/water", Color::Hex(0x5aa9e6)), {0, 0.72f, 0},
             {5.2f, 0.02f, 5.2f});
    MakeMesh(fountain, "Spout", PrimitiveType::Cylinder,
             crowd_art::Make("crowd/stone2", Color::Hex(0xe9e4dc)), {0, 1.2f, 0},
             {0.8f, 1.2f, 0.8f});
    // The obstacle keeps people's paths off the whole 6-wide basin, while the collider below is
    // what stops the player. That one is 5 wide, so the player's capsule of radius 0.5 has its
    // centre about 3 from the middle, at the basin's rim, when it meets a side.
    auto& cut = fountain.AddComponent<engine::NavMeshObstacle>();
    cut.center = {0, 1, 0};
    cut.size = {6, 2, 6};
    auto& solid = fountain.AddComponent<engine::BoxCollider>();
    solid.setCenter({0, 0.5f, 0});
    solid.setSize({5, 1, 5});
}

// Turns each node of the layout into a small marker named by its index, "Node 0" onward, and puts
// AllNodes on the object that holds them.
void BuildNodes(engine::Scene& scene, const city::Layout& town) {
    GameObject& all = scene.Create("AllNodes");
    const auto mark = crowd_art::Make("crowd/node", Color::Hex(0xff00ff));
    int k = 0;
    for (const Vector3& n : town.nodes)
        MakeMesh(all, crowd_text::Cat({"Node ", std::to_string(k++)}), PrimitiveType::Sphere, mark,
                 n, Vector3(0.3f));
    all.AddComponent<AllNodes>();
}

// Makes the effect shown at a follower: three particle systems handed to one particleController.
// None of them plays on awake, so the effect stays idle until it is started.
GameObject& Burst(GameObject& parent) {
    GameObject& fx = parent.CreateChild("Burst");
    fx.transform().setLocalPosition({0, 1, 0});
    // With no steady rate and one burst at time 0, a system emits its whole count at once, and
    // maxParticles equals that count. Speed and size range from half the given value up to it: a
    // speed of 4 gives 2 to 4. The three together emit 20 particles.
    auto system = [](GameObject& o, float speed, float size, int count) -> engine::ParticleSystem& {
        auto& p = o.AddComponent<engine::ParticleSystem>();
        p.setSortingOrder(kBurstOrder);
        p.main().loop = false;
        p.main().playOnAwake = false;
        p.main().duration = 0.3f;
        p.main().startLifetime = {0.3f, 0.6f};
        p.main().startSpeed = {speed * 0.5f, speed};
        p.main().startSize = {size * 0.5f, size};
        p.main().maxParticles = count;
        p.emission().rateOverTime = 0;
        p.emission().bursts = {{0, count}};
        p.shape().shape = engine::ParticleShape::Sphere;
        p.shape().radius = 0.3f;
        return p;
    };
    auto& fxc = fx.AddComponent<particleController>();
    fxc.main = &system(fx, 4, 0.3f, 10);
    fxc.ember = &system(fx.CreateChild("Ember"), 6, 0.12f, 6);
    fxc.smoke = &system(fx.CreateChild("Smoke"), 1.5f, 0.6f, 4);
    return fx;
}

// The recipe for one person without a leader, run on every object made from it. Street people are
// made from it below, and the manager holds the same template.
engine::Template FollowerTemplate() {
    return {"Follower", [](GameObject& o) {
                o.setTag("Followers");
                o.setLayer(city::kFreeLayer);
                crowd_figure::Build(o, false);
                auto& body = o.AddComponent<engine::Rigidbody>();
                // Kinematic and without gravity, so forces never push the figure and its movement
                // is left to the agent. The trigger capsule reports touches without blocking
                // anyone.
                body.setIsKinematic(true);
                body.setUseGravity(false);
                auto& touch = o.AddComponent<engine::CapsuleCollider>();
                touch.setIsTrigger(true);
                touch.setRadius(0.45f);
                touch.setHeight(1.5f);
                touch.setCenter({0, 0.75f, 0});
                auto& agent = o.AddComponent<engine::NavMeshAgent>();
                agent.radius = 0.35f;
                agent.height = 1.5f;
                // A chaser re-aimed every step: slide its path's end; separation keeps a group
                // apart.
                agent.retargetDistance = city::kRetargetDistance;
                agent.setObstacleAvoidance(engine::ObstacleAvoidance::None);
                agent.setAvoidanceRange(city::kAvoidanceRange);
                o.AddComponent<AceHelper>();
                auto& f = o.AddComponent<Follower>();
                f.particle = Burst(o).GetComponent<particleController>();
            }};
}

// The recipe for a leader that finds its way by agent. The player's leader is built separately in
// BuildCrowdCity, with a CharacterController in place of the agent and the trigger capsule.
engine::Template LeaderTemplate() {
    return {"Leader", [](GameObject& o) {
                o.setTag("Leader");
                o.setLayer(city::kLeaderLayer);
                crowd_figure::Build(o, true);
                auto& body = o.AddComponent<engine::Rigidbody>();
                body.setIsKinematic(true);
                body.setUseGravity(false);
                auto& touch = o.AddComponent<engine::CapsuleCollider>();
                touch.setIsTrigger(true);
                touch.setRadius(city::kLeaderReach);
                touch.setHeight(2);
                touch.setCenter({0, 1, 0});
                auto& agent = o.AddComponent<engine::NavMeshAgent>();
                agent.radius = 0.45f;
                // Its own body: the sphere's contacts are its own, never a touch of its leader.
                GameObject& scan = o.CreateChild("Scan");
                // SetLayers lets this layer meet only free people and group members, so buildings
                // and leaders never show up in a scan.
                scan.setLayer(city::kScanLayer);
                scan.transform().setLocalPosition({0, 1, 0});
                auto& scanBody = scan.AddComponent<engine::Rigidbody>();
                scanBody.setIsKinematic(true);
                scanBody.setUseGravity(false);
                scan.AddComponent<engine::SphereCollider>().setIsTrigger(true);
                auto& search = scan.AddComponent<TriggerSearch>();
                search.scanArea = city::kScanArea;
                auto& leader = o.AddComponent<Leader>();
                leader.followingSpeed = city::kLeaderSpeed;
                leader.followingAccel = city::kLeaderAccel;
                leader.scanTrigger = &search;
            }};
}

// Decides which layers can touch. Free people ignore each other, and so do leaders. Free people
// still meet group members, and members of different groups still meet, which leaves those touches
// to be reported.
void SetLayers(engine::Scene& scene) {
    auto& world = scene.System<engine::Physics3D>();
    world.setBroadphaseLookahead(city::kBroadphaseLookahead);
    world.IgnoreLayerCollision(city::kFreeLayer, city::kFreeLayer);
    world.IgnoreLayerCollision(city::kLeaderLayer, city::kLeaderLayer);
    // People are the free layer plus one layer for each group. The scan layer is cut off from all
    // others, itself included, and buildings are cut off from people but stay solid for leaders.
    // The group layers have to fit within these 32.
    for (int layer = 0; layer < 32; ++layer) {
        const bool people =
            layer == city::kFreeLayer ||
            (layer >= city::kFirstGroupLayer && layer < city::kFirstGroupLayer + city::kGroups);
        if (!people) world.IgnoreLayerCollision(city::kScanLayer, layer);
        if (people) world.IgnoreLayerCollision(city::kBuildingLayer, layer);
    }
    for (int g = 0; g < city::kGroups; ++g)
        world.IgnoreLayerCollision(city::kFirstGroupLayer + g, city::kFirstGroupLayer + g);
}

}  // namespace

// Leaves the scene waiting at the menu: player movement and camera following are both added
// switched off.
void BuildCrowdCity(engine::Scene& scene) {
    // Statics that would otherwise carry the last visit's objects into this one.
    OnScreenObjsCount::ObjectCount = 0;
    Follower::TotalFollowersCount = 0;
    TouchRotateSingle::eulerRotation = Vector3(0);
    crowd_log::Forget();
    scene.setFixedDeltaTime(city::kFixedStep);
    SetLayers(scene);

    const city::Layout& town = city::Town();
    BuildGround(scene);
    BuildTown(scene, town);
    BuildNodes(scene, town);
    // Comes after the town's obstacles, so they are cut out of the mesh, and before the player and
    // the street people, so that the agents have a mesh to stand on and no figure is part of it.
    engine::NavMesh::Build(scene, city::NavSettings());

    // The player's leader, on the plaza facing north.
    GameObject& player = scene.Create("Player");
    player.setTag("Player");
    player.setLayer(city::kLeaderLayer);
    player.transform().setPosition(city::kPlayerStart);
    crowd_figure::Build(player, true);
    // The player moves by colliders, not by the mesh, so the buildings, the edge walls and the
    // fountain's box are what hold this leader back.
    auto& capsule = player.AddComponent<engine::CharacterController>();
    capsule.setRadius(0.5f);
    capsule.setHeight(2);
    capsule.setCenter({0, 1, 0});
    auto& movement = player.AddComponent<PlayerMovement>();
    movement.speed = city::kPlayerSpeed;
    movement.setEnabled(false);
    player.AddComponent<PlayerController>();

    // The groups as the scene gives them: names, looks, ids, layers; every count 0, so that a
    // leader left alone can die.
    GameObject& managerObject = scene.Create("GameManager");
    auto& manager = managerObject.AddComponent<GameManager>();
    manager.PlayerFollowerCount = city::kPlayerFollowerCount;
    manager.globalFollowersLimit = city::kGlobalFollowersLimit;
    manager.startingPeopleCount = city::kStartingPeopleCount;
    manager.leaderCount = city::kGroups;
    // What is left of the crowd's capacity after the street people, the rival leaders (one fewer
    // than the groups, as the player leads one) and 2 more. With a capacity of 200, 40 street
    // people and 8 groups it would be 200 - 40 - 7 - 2 = 151. The constants must keep it above
    // zero.
    manager.followerRoom = city::kCrowdCapacity - city::kStreetFollowers - (city::kGroups - 1) - 2;
    manager.FollowerTemplate = FollowerTemplate();
    manager.LeaderTemplate = LeaderTemplate();
    manager.followerMaterial = crowd_art::Make("crowd/free", Color::Hex(city::kFreeColour));
    manager.fillMaterial = crowd_art::Make("crowd/fill", Color::Hex(city::kFillColour));
    // A group's index, id and layer offset are the same number, and SetLayers relies on the same
    // layer formula. kGroupLooks needs at least kGroups entries.
    for (int g = 0; g < city::kGroups; ++g) {
        auto group = std::make_shared<GroupData>();
        group->LeaderName = city::kGroupLooks[static_cast<size_t>(g)].name;
        group->leaderMaterial = crowd_art::Make(
            "crowd/look", Color::Hex(city::kGroupLooks[static_cast<size_t>(g)].colour));
        // Taken from the material, so the group's colour and its leader's look start out equal.
        group->groupColor = group->leaderMaterial->color;
        group->GroupCount = 0;
        group->groupId = g;
        group->PhysicsLayerID = city::kFirstGroupLayer + g;
        manager.data.push_back(std::move(group));
    }
    // Group 0 belongs to the player. The other groups get no leader here.
    manager.data[0]->groupLeader = &player;
    managerObject.AddComponent<CrowdSound>();
    managerObject.AddComponent<AceHelper>();
    auto& timer = managerObject.AddComponent<GameTimer>();
    timer.targetTime = city::kRoundSeconds;
    managerObject.AddComponent<RandomName1>();

    // People already out in the streets.
    for (const Vector3& at : town.streetFollowers)
        engine::Instantiate(manager.FollowerTemplate, at, engine::math::Euler(0, 0, 0));

    MainCameraOptions view;
    view.orthographic = false;
    // With a remap distance of 10 the camera starts 10 above and 15 behind the player.
    view.position =
        city::kPlayerStart + Vector3(0, city::kRemapDistance.x, -1.5f * city::kRemapDistance.x);
    view.background = Color::Hex(0x9fd8f0);
    GameObject& cameraObject = MakeMainCamera(scene, view);
    cameraObject.transform().setRotation(engine::math::Euler(kCameraPitch, 0, 0));
    auto& camera = *cameraObject.GetComponent<engine::Camera>();
    camera.setFieldOfView(50);
    camera.setFarClipPlane(300);
    auto& follow = cameraObject.AddComponent<camFollower>();
    // The same distance sets the start position above, so a change to the constant moves both.
    follow.remapDistance = city::kRemapDistance;
    follow.setEnabled(false);  // the manager switches it on
    manager.camScript = &follow;
    cameraObject.AddComponent<ClearViewer>().ignoredLayer = city::kGroundLayer;

    // The menu's preview is the player's own leader, turned by a drag until the round starts.
    auto& chooserObject = scene.Create("LookChooser");
    auto& chooser = chooserObject.AddComponent<PlayerMaterialChanger>();
    chooser.gameMangerInstance = &manager;
    // The preview points at the real player object, so a look chosen in the menu needs no second
    // figure.
    chooser.preview = &player;
    player.AddComponent<RotateCharacter>();

    BuildCrowdUi(scene, {&manager, &timer, &chooser});
}
