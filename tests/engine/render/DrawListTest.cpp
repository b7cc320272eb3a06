/*
 * Checks how BuildDrawList turns an engine's renderers into a sorted list for each camera, and
 * what Submit then tells a backend. Each CameraView covers a range of the shared items array, and
 * an item holds a kind and an index into the array for that kind, such as sprites or meshes.
 * SpriteOrder follows this path to read back names, while RecordingBackend notes the calls that
 * reach it. Expected pixels assume a 1080 × 1920 screen and an orthographic size of 5, hence 192
 * pixels per world unit.
 */
#include "RenderTestSupport.h"

#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace engine;

namespace {

// A prefix and a number as one name, built by appending: GCC 12 at -O3 warns falsely
// (-Wrestrict) on `"z" + std::to_string(n)`, which inserts before the number.
std::string Numbered(std::string_view prefix, long long n) {
    std::string name(prefix);
    name += std::to_string(n);
    return name;
}

// The sprite takes the object's name so that the draw list can be read back as names. An empty
// layer leaves the renderer on the layer it starts with.
SpriteRenderer& AddSprite(Engine& engine, const std::string& name, Vector3 position,
                          int sortingOrder = 0, const std::string& layer = "") {
    GameObject& o = engine.CreateObject(name);
    o.transform().setPosition(position);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.setSprite({.name = name});
    r.setSortingOrder(sortingOrder);
    if (!layer.empty()) r.setSortingLayerName(layer);
    return r;
}

// The names are copied into strings of their own, so the result does not depend on the list. A
// camera index out of range throws from at() and fails the test.
std::vector<std::string> SpriteOrder(const DrawList& list, size_t camera = 0) {
    std::vector<std::string> names;
    const CameraView& view = list.cameras.at(camera);
    // Walks only this camera's share of items; the sprites array itself is not in per-camera draw
    // order.
    for (uint32_t i = view.firstItem; i < view.firstItem + view.itemCount; ++i)
        if (list.items[i].kind == DrawKind::Sprite)
            names.emplace_back(list.sprites[list.items[i].index].sprite);
    return names;
}

// Writes down every call, for checking what a backend is told and in which order.
struct RecordingBackend : RenderBackend {
    std::vector<std::string> calls;
    void BeginFrame(const Color&) override { calls.push_back("begin"); }
    void BeginCamera(const CameraView& v) override {
        // The left edge of the viewport is enough to mark a camera here, cut to whole pixels.
        calls.push_back(Numbered("camera ", static_cast<int>(v.pixelRect.x)));
    }
    void DrawSprite(const SpriteDraw& s) override {
        calls.push_back("sprite " + std::string(s.sprite));
    }
    // Meshes are told apart by their texture, so a test that checks their order must give each its
    // own.
    void DrawMesh(const MeshDraw& m) override { calls.push_back("mesh " + std::string(m.texture)); }
    void DrawTrail(std::span<const TrailVertex> v) override {
        // Trails and particles are noted by vertex count; their contents are checked on the list
        // itself.
        calls.push_back(Numbered("trail ", static_cast<long long>(v.size())));
    }
    void DrawParticles(std::span<const ParticleVertex> p) override {
        calls.push_back(Numbered("particles ", static_cast<long long>(p.size())));
    }
    void EndFrame() override { calls.push_back("end"); }
};

}  // namespace

TEST(DrawList, SpritesGoByLayerThenOrderThenFarToNearThenCreation) {
    // This order is shared by the whole process, not owned by the engine, so it is cleared at the
    // end to keep it from reaching other tests.
    SortingLayers::SetOrder({"Background", "Default", "Front"});
    Engine engine;
    MakeOrthoCamera(engine, 5);
    AddSprite(engine, "hud", {0, 0, 5}, -10, "Front");
    AddSprite(engine, "near", {0, 0, -1});
    AddSprite(engine, "far", {0, 0, 2});
    AddSprite(engine, "twinA", {1, 0, 0});
    AddSprite(engine, "twinB", {-1, 0, 0});
    AddSprite(engine, "top", {0, 0, 9}, 3);
    AddSprite(engine, "sky", {0, 0, -5}, 50, "Background");
    AddSprite(engine, "unknownBand", {0, 0, 3}, -1, "Nowhere");
    DrawList list = BuildDrawList(engine);
    // Each rule yields to the one before it: "hud" comes last by layer despite order -10, and
    // "top" follows "near" by order although it lies farthest. "far" is 12 units from the camera
    // and "near" 9. "unknownBand", on a layer not in the order, sorts among the Default sprites,
    // where its -1 puts it first.
    EXPECT_EQ(SpriteOrder(list), (std::vector<std::string>{"sky", "unknownBand", "far", "twinA",
                                                           "twinB", "near", "top", "hud"}));
    SortingLayers::SetOrder({});
}

TEST(DrawList, CamerasDrawInDepthOrderEachWithWhatItsMaskAllows) {
    Engine engine;
    Camera& world = MakeOrthoCamera(engine, 5, "World");
    world.setDepth(0);
    // World leaves out the UI layer and the next camera takes only that layer, so the ball and the
    // button each go to one of them.
    world.setCullingMask(Layers::kAll & ~Layers::Mask(Layers::kUI));
    Camera& ui = MakeOrthoCamera(engine, 5, "UI");
    ui.setDepth(5);
    ui.setCullingMask(Layers::Mask(Layers::kUI));
    ui.setClearFlags(CameraClearFlags::Depth);
    ui.setRect({0.5f, 0, 0.5f, 1});
    Camera& back = MakeOrthoCamera(engine, 5, "Back");
    // Created last but lowest in depth, so it becomes camera 0. It keeps the starting mask and
    // sees both sprites.
    back.setDepth(-3);
    AddSprite(engine, "ball", {0, 0, 0});
    AddSprite(engine, "button", {0, 0, 0}).gameObject().setLayer(Layers::kUI);
    // At y = 40 it lies far above the view's edge at 5, so no camera may list it although two of
    // the masks allow it.
    AddSprite(engine, "outside", {0, 40, 0});

    DrawList list = BuildDrawList(engine);
    ASSERT_EQ(list.cameras.size(), 3u);
    EXPECT_EQ(SpriteOrder(list, 0), (std::vector<std::string>{"ball", "button"}));
    EXPECT_EQ(SpriteOrder(list, 1), (std::vector<std::string>{"ball"}));
    EXPECT_EQ(SpriteOrder(list, 2), (std::vector<std::string>{"button"}));
    EXPECT_EQ(list.cameras[2].clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(list.cameras[2].pixelRect, (ViewRect{540, 0, 540, 1920}));
}

TEST(DrawList, SpriteCornersArrivePlacedOnTheScreen) {
    Engine engine;
    MakeOrthoCamera(engine, 5);  // 192 pixels per world unit
    SpriteRenderer& r = AddSprite(engine, "knife", {1, 0, 0});
    // Replaces the sprite from AddSprite with one 1 × 2 units in size whose pivot is the middle of
    // its bottom edge.
    r.setSprite({.name = "knife", .size = {1, 2}, .pivot = {0.5f, 0}, .pixelsPerUnit = 64.0f});
    r.setColor(Color::red.WithAlpha(0.5f));
    r.setFlipY(true);
    DrawList list = BuildDrawList(engine);
    ASSERT_EQ(list.sprites.size(), 1u);
    const SpriteDraw& d = list.sprites[0];
    // Flipped upside down about its bottom pivot, the picture hangs below the object.
    const Vector3 expected[4] = {{540 + 96, 960, 10},
                                 {540 + 288, 960, 10},
                                 {540 + 288, 960 - 384, 10},
                                 {540 + 96, 960 - 384, 10}};
    // x = 1 is pixel 732, and half a unit either way gives 636 and 828. The picture's bottom edge
    // stays at the pivot's 960, and its top goes 2 × 192 = 384 down. Corner order follows the
    // picture, so the first two are the higher ones on screen.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(d.corners[i].x, expected[i].x, 1e-2f) << "corner " << i;
        EXPECT_NEAR(d.corners[i].y, expected[i].y, 1e-2f) << "corner " << i;
        EXPECT_NEAR(d.corners[i].z, expected[i].z, 1e-3f) << "corner " << i;
    }
    EXPECT_EQ(d.color, Color::red.WithAlpha(0.5f));
    EXPECT_EQ(d.pixelsPerUnit, 64.0f);
}

TEST(DrawList, MeshesGoFarToNearThroughTheirClipMatrix) {
    Engine engine;
    auto& camera = engine.CreateObject("cam").AddComponent<Camera>();
    camera.transform().setPosition({0, 2, -10});
    std::shared_ptr<Material> stone = std::make_shared<Material>(Material{.mainTexture = "stone"});
    // Created in neither rising nor falling distance, so creation order cannot pass for sorting.
    // The distances from the camera are 14, 30 and 8.
    for (float z : {4.0f, 20.0f, -2.0f}) {
        auto& m = engine.CreateObject("box").AddComponent<MeshRenderer>();
        m.transform().setPosition({0, 2, z});
        m.setSharedMaterial(stone);
        // material() gives each box its own copy before the name is written; through the shared
        // one, all three would end with the last name. The final check on stone confirms it was
        // left alone.
        m.material().mainTexture = Numbered("z", static_cast<int>(z));
    }
    DrawList list = BuildDrawList(engine);
    RecordingBackend backend;
    Submit(list, backend);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"begin", "camera 0", "mesh z20", "mesh z4",
                                                       "mesh z-2", "end"}));
    const CameraView& view = list.cameras[0];
    const MeshDraw& farthest = list.meshes[list.items[view.firstItem].index];
    // The box's local origin goes through its matrix and then to the screen. Camera and box share
    // x = 0 and y = 2, so it lands in the middle, and its distance is 20 + 10 = 30.
    Vector3 centre = view.ClipToScreen(farthest.localToClip * glm::vec4(0, 0, 0, 1));
    EXPECT_NEAR(centre.x, 540, 1e-2f);
    EXPECT_NEAR(centre.y, 960, 1e-2f);
    EXPECT_NEAR(centre.z, 30, 1e-3f);
    EXPECT_EQ(stone->mainTexture, "stone");
}

TEST(DrawList, TrailsAndParticlesArriveAsScreenVerticesInPixels) {
    Engine engine;
    MakeOrthoCamera(engine, 5);
    GameObject& knife = engine.CreateObject("knife");
    auto& trail = knife.AddComponent<TrailRenderer>();
    trail.setStartWidth(0.5f);
    GameObject& sparks = engine.CreateObject("sparks");
    auto& ps = sparks.AddComponent<ParticleSystem>();
    // Keeps the system from emitting by itself during the frames below, so the count comes from
    // Emit alone.
    ps.main().playOnAwake = false;
    ps.main().startSize = 0.25f;
    ps.main().startSpeed = 0.0f;
    ps.main().startColor = Color::yellow;
    // Places the particles after the trail, whatever their distances.
    ps.setSortingOrder(1);
    for (int i = 0; i < 3; ++i) {
        // Three frames at y = 0, 0.5 and 1 leave one trail point each.
        knife.transform().setPosition({0, 0.5f * static_cast<float>(i), 0});
        engine.Frame(kFrame);
    }
    // Emitted after the last frame, so the particles have not aged and still have their start size
    // and colour.
    ps.Emit(4);

    DrawList list = BuildDrawList(engine);
    RecordingBackend backend;
    Submit(list, backend);
    EXPECT_EQ(backend.calls,
              (std::vector<std::string>{"begin", "camera 0", "trail 3", "particles 4", "end"}));
    ASSERT_EQ(list.trailVertices.size(), 3u);
    EXPECT_NEAR(list.trailVertices.back().screen.y, 960 + 192, 1e-2f) << "newest point last";
    // The start width belongs to the newest point: 0.5 × 192 = 96 pixels. Particle sizes scale the
    // same way, 0.25 × 192 = 48.
    EXPECT_NEAR(list.trailVertices.back().width, 0.5f * 192, 1e-2f);
    ASSERT_EQ(list.particleVertices.size(), 4u);
    EXPECT_NEAR(list.particleVertices[0].size, 0.25f * 192, 1e-2f);
    EXPECT_EQ(list.particleVertices[0].color, Color::yellow);
}

TEST(DrawList, RebuildingIntoTheSameListReusesItsMemory) {
    Engine engine;
    MakeOrthoCamera(engine, 5);
    for (int i = 0; i < 50; ++i) AddSprite(engine, Numbered("s", i), {0, 0, 0}, i);
    DrawList list;
    // The first build grows the arrays; the addresses are taken afterwards, when they have room
    // for this scene.
    BuildDrawList(engine, list);
    const SpriteDraw* sprites = list.sprites.data();
    const DrawItem* items = list.items.data();
    engine.Frame(kFrame);
    BuildDrawList(engine, list);
    // The second build must replace the old content: appended to it, the list would hold 100
    // sprites.
    EXPECT_EQ(list.sprites.size(), 50u);
    // An unchanged address means the array was refilled in place, with no new allocation for a
    // scene of the same size.
    EXPECT_EQ(list.sprites.data(), sprites);
    EXPECT_EQ(list.items.data(), items);
}
