// Figure models: a skinned renderer draws its figure's parts through their bones, the parts that
// take the material in the renderer's, the others in their own colour; a pose turns a limb
// round its bone, a clip poses it, and the bounds are the figure's.
#include "engine/render/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace engine;

// A stick figure: a body at the origin, one leg hung from a hip 1 m up, a red head.
void RegisterStick() {
    FigureModel m;
    const int hip = m.AddBone("Hip", -1, {0, 1, 0});
    m.parts.push_back({.bone = -1, .mesh = PrimitiveType::Box, .position = {0, 1.5f, 0}});
    m.parts.push_back({.bone = hip,
                       .mesh = PrimitiveType::Box,
                       .position = {0, -0.5f, 0},
                       .scale = {0.2f, 1, 0.2f}});
    m.parts.push_back({.bone = -1,
                       .mesh = PrimitiveType::Sphere,
                       .position = {0, 2.4f, 0},
                       .usesMaterial = false,
                       .color = Color(1, 0, 0, 1)});
    FigureModels::Register("test/stick", std::move(m));
}

struct FigureScene {
    Engine engine;
    Camera& camera = MakeOrthoCamera(engine, 5);
    SkinnedMeshRenderer& Figure(std::string model) {
        GameObject& o = engine.CreateObject("Figure");
        auto& r = o.AddComponent<SkinnedMeshRenderer>();
        r.setModel(std::move(model));
        auto material = std::make_shared<Material>();
        material->color = Color(0, 0, 1, 1);
        r.setSharedMaterial(material);
        return r;
    }
};

Vector3 FootOf(const MeshDraw& leg) {
    return Vector3(leg.localToWorld * glm::vec4(0, -0.5f, 0, 1));
}

TEST(Figure, DrawsItsPartsInTheMaterialOrTheirOwnColour) {
    RegisterStick();
    FigureScene s;
    s.Figure("test/stick").transform().setPosition({1, 0, 0});
    const DrawList list = BuildDrawList(s.engine);
    ASSERT_EQ(list.meshes.size(), 3u);
    EXPECT_EQ(list.meshes[0].color, Color(0, 0, 1, 1));
    EXPECT_EQ(list.meshes[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(list.meshes[2].mesh, PrimitiveType::Sphere);
    const Vector3 foot = FootOf(list.meshes[1]);
    EXPECT_NEAR(foot.x, 1, 1e-4f);
    EXPECT_NEAR(foot.y, 0, 1e-4f);
}

TEST(Figure, APoseTurnsALimbRoundItsBone) {
    RegisterStick();
    FigureScene s;
    SkinnedMeshRenderer& r = s.Figure("test/stick");
    EXPECT_TRUE(r.SetBoneRotation("Hip", math::Euler(0, 0, 90)));  // the leg swings to +x
    EXPECT_FALSE(r.SetBoneRotation("Knee", math::Euler(0, 0, 90)));
    const DrawList list = BuildDrawList(s.engine);
    const Vector3 foot = FootOf(list.meshes[1]);
    EXPECT_NEAR(foot.x, 1, 1e-4f);
    EXPECT_NEAR(foot.y, 1, 1e-4f);
}

TEST(Figure, AClipPosesItAndTheBoundsAreTheFigures) {
    RegisterStick();
    FigureScene s;
    SkinnedMeshRenderer& r = s.Figure("test/stick");
    const Bounds box = r.bounds();
    EXPECT_LE(box.min().y, 0);
    EXPECT_GE(box.max().y, 2.6f);  // the head's top, not the unit box of a plain mesh
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip kick{.name = "Kick", .length = 1};
    kick.sample = [](GameObject& o, float t) {
        o.GetComponent<SkinnedMeshRenderer>()->SetBoneRotation(0, math::Euler(0, 0, 90 * t));
    };
    controller->AddState("Kick", kick);
    r.gameObject().AddComponent<Animator>().setController(controller);
    for (int i = 0; i < 40; ++i) s.engine.Frame(kFrame);
    EXPECT_GT(FootOf(BuildDrawList(s.engine).meshes[1]).x, 0.5f);
}

TEST(Figure, AnUnknownModelDrawsThePrimitive) {
    FigureScene s;
    SkinnedMeshRenderer& r = s.Figure("test/none");
    EXPECT_EQ(r.figure(), nullptr);
    const DrawList list = BuildDrawList(s.engine);
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_EQ(list.meshes[0].mesh, r.mesh());
}

}  // namespace

// A registered figure's parts are placed from matrices made once; a copy edited and registered
// anew places its parts where the copy has them, not where the original did.
TEST(Figure, AnEditedCopyOfARegisteredFigureIsPlacedAsEdited) {
    RegisterStick();
    FigureModel copy = *FigureModels::Find("test/stick");
    copy.parts[0].position = {0, 3, 0};
    FigurePlacement placed;
    copy.Place({}, placed);
    EXPECT_FLOAT_EQ(placed.parts[0][3].y, 3);
    FigureModels::Register("test/stick-raised", std::move(copy));
    FigureModels::Find("test/stick-raised")->Place({}, placed);
    EXPECT_FLOAT_EQ(placed.parts[0][3].y, 3);
    FigureModels::Find("test/stick")->Place({}, placed);
    EXPECT_FLOAT_EQ(placed.parts[0][3].y, 1.5f);
}
