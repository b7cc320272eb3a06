/*
 * Checks the axis-aligned boxes used for renderers, from plain Bounds arithmetic up to the world
 * boxes of sprites and meshes, and also the rules for sprite values and materials. A Bounds is
 * written as a centre and half sizes, while expected results are given as min and max corners and
 * compared by ExpectBox. The renderer tests set up a transform, ask for bounds() or corners, and
 * often change the same renderer again, so a result kept from before a change would be caught.
 */
#include "RenderTestSupport.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {

// Compared within a tolerance because turned and scaled boxes pass through float trigonometry.
void ExpectBox(const Bounds& b, const Vector3& min, const Vector3& max) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.min()[i], min[i], 1e-4f) << "min axis " << i;
        EXPECT_NEAR(b.max()[i], max[i], 1e-4f) << "max axis " << i;
    }
}

}  // namespace

TEST(Bounds, FacesAndTouchingBoxesCountAsInside) {
    // Reaches from (-1, -2, 0) to (1, 2, 0), so size() is twice the second argument, and the point
    // (1, -2, 0) below is a corner.
    const Bounds box{{0, 0, 0}, {1, 2, 0}};
    EXPECT_EQ(box.size(), Vector3(2, 4, 0));
    EXPECT_TRUE(box.Contains({1, -2, 0}));
    EXPECT_FALSE(box.Contains({1.001f, 0, 0}));
    EXPECT_FALSE(box.Contains({0, 0, 0.001f})) << "a flat box has no depth";
    struct Case {
        Bounds other;
        bool meets;
    };
    // The first box starts at 3 - 2 = 1, exactly on the right face, and counts as meeting; the
    // second starts at 1.01 and does not. The last overlaps in x and y but begins at z = 4, so one
    // separated axis is enough to part them.
    const Case cases[] = {
        {{{3, 0, 0}, {2, 1, 1}}, true},        // touches the right face
        {{{3.01f, 0, 0}, {2, 1, 1}}, false},   // just clear of it
        {{{0, 0, 0}, {0.1f, 0.1f, 0}}, true},  // inside
        {{{0, 0, 5}, {1, 1, 1}}, false},       // in front of a flat box
    };
    for (const Case& c : cases) EXPECT_EQ(box.Intersects(c.other), c.meets);
}

TEST(Bounds, TransformedBoxHoldsTheTurnedBox) {
    // Read right to left: scale by 2, turn 45 degrees about z, then move 5 along x. Swapping the
    // steps would turn or scale the offset as well.
    glm::mat4 m = glm::translate(glm::mat4(1), Vector3(5, 0, 0)) *
                  glm::mat4_cast(math::Euler(0, 0, 45)) * glm::scale(glm::mat4(1), Vector3(2));
    Bounds b = Bounds::Transformed(m, {{0, 0, 0}, {0.5f, 0.5f, 0.5f}});
    // The half size 0.5 becomes 1 after scaling, and a square turned by 45 degrees reaches 1·cos
    // 45 + 1·sin 45 = √2 along x and y. Depth stays 1.
    const float r = std::sqrt(2.0f);
    ExpectBox(b, {5 - r, -r, -1}, {5 + r, r, 1});
}

TEST(SpriteRenderer, BoundsFollowPivotFlipScaleAndTurn) {
    struct Case {
        const char* what;
        Vector2 pivot;
        bool flipX;
        Vector3 scale;
        float turn;  // degrees about z
        Vector3 min, max;
    };
    // A 2 × 1 sprite at (3, 4).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, false, {1, 1, 1}, 0, {2, 3.5f, 0}, {4, 4.5f, 0}},
        {"bottom-left pivot", {0, 0}, false, {1, 1, 1}, 0, {3, 4, 0}, {5, 5, 0}},
        {"flipped about the pivot", {0, 0}, true, {1, 1, 1}, 0, {1, 4, 0}, {3, 5, 0}},
        {"scaled", {0.5f, 0.5f}, false, {2, 3, 1}, 0, {1, 2.5f, 0}, {5, 5.5f, 0}},
        {"turned a quarter", {0, 0}, false, {1, 1, 1}, 90, {2, 4, 0}, {3, 6, 0}},
    };
    Engine engine;
    auto& r = engine.CreateObject("s").AddComponent<SpriteRenderer>();
    // One renderer serves the whole table, so each round sets every varied property again; a flip
    // or turn left out would leak into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pivot is a fraction of the size and sits at the object's position. With pivot (0, 0)
        // the sprite spans x 3 to 5, and flipped about that pivot 1 to 3. Turned a quarter, its
        // width of 2 points up and its height of 1 points left, giving x 2 to 3 and y 4 to 6.
        r.setSprite({.name = "plank", .size = {2, 1}, .pivot = c.pivot});
        r.setFlipX(c.flipX);
        r.transform().setPosition({3, 4, 0});
        r.transform().setLocalScale(c.scale);
        r.transform().setEulerAngles({0, 0, c.turn});
        ExpectBox(r.bounds(), c.min, c.max);
    }
}

TEST(SpriteRenderer, FlipSwapsTheCornersThePictureIsDrawnTo) {
    Engine engine;
    auto& r = engine.CreateObject("s").AddComponent<SpriteRenderer>();
    r.setSprite({.name = "arrow", .size = {2, 2}});
    auto plain = r.WorldCorners();
    EXPECT_EQ(plain[0], Vector3(-1, -1, 0));  // the picture's bottom-left
    EXPECT_EQ(plain[2], Vector3(1, 1, 0));
    r.setFlipX(true);
    // The corner indices belong to the picture, not to the place on screen, so corner 0 moves to
    // the right side. The bounds of this centred sprite would be the same either way and could not
    // show the flip.
    auto flipped = r.WorldCorners();
    EXPECT_EQ(flipped[0], Vector3(1, -1, 0));
    EXPECT_EQ(flipped[1], Vector3(-1, -1, 0));
}

TEST(SpriteRenderer, BadSpriteValuesAreMendedWithALogLineAndAlphaIsClamped) {
    Engine engine;
    log::Capture capture;
    auto& r = engine.CreateObject("s").AddComponent<SpriteRenderer>();
    // Three values are out of range and each costs one log line: the negative width loses its
    // sign, the pivot is clamped to 1, and zero pixels per unit becomes no value.
    r.setSprite({.name = "x", .size = {-2, 1}, .pivot = {1.5f, 0.5f}, .pixelsPerUnit = 0.0f});
    EXPECT_EQ(r.sprite().size, Vector2(2, 1));
    EXPECT_EQ(r.sprite().pivot, Vector2(1, 0.5f));
    EXPECT_FALSE(r.sprite().pixelsPerUnit.has_value());
    EXPECT_EQ(capture.lines().size(), 3u);
    r.setAlpha(1.7f);
    EXPECT_FLOAT_EQ(r.color().a, 1);
    // The same clamping must hold when alpha is set through the Fadeable interface: 1.7 ends as 1
    // and -1 as 0.
    Fadeable& f = r;
    f.setAlpha(-1);
    EXPECT_FLOAT_EQ(r.alpha(), 0);
}

TEST(MeshRenderer, BoundsAreTheUnitPrimitiveThroughTheTransformTree) {
    struct Case {
        PrimitiveType mesh;
        Vector3 halfSize;  // at scale 1
    };
    const Case cases[] = {
        {PrimitiveType::Box, {0.5f, 0.5f, 0.5f}},  {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Capsule, {0.5f, 1, 0.5f}}, {PrimitiveType::Cylinder, {0.5f, 1, 0.5f}},
        {PrimitiveType::Plane, {5, 0, 5}},         {PrimitiveType::Quad, {0.5f, 0.5f, 0}},
    };
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    GameObject& child = parent.CreateChild("child");
    child.transform().setLocalPosition({1, 1, 0});
    auto& r = child.AddComponent<MeshRenderer>();
    for (const Case& c : cases) {
        r.setMesh(c.mesh);
        // The child's local offset is scaled by its parent: 10 + 2 × 1 = 12 in x and 2 × 1 = 2 in
        // y. The half sizes double too, so the plane's 5 becomes 10.
        Vector3 centre(12, 2, 0);
        ExpectBox(r.bounds(), centre - c.halfSize * 2.0f, centre + c.halfSize * 2.0f);
    }
    // The box (of the last, a quad) follows the tree as it moves after being asked.
    parent.transform().setPosition({20, 0, 0});
    ExpectBox(r.bounds(), {21, 1, 0}, {23, 3, 0});
    // Scales multiply down the tree: 0.5 × 3 × 2 = 3 on either side of x = 22, giving 19 to 25.
    child.transform().setLocalScale({3, 1, 1});
    ExpectBox(r.bounds(), {19, 1, 0}, {25, 3, 0});
}

TEST(MeshRenderer, MaterialMakesOneOwnCopyAndLeavesTheSharedOneAlone) {
    Engine engine;
    auto shared = std::make_shared<Material>(Material{.name = "Wood", .color = Color::red});
    auto& a = engine.CreateObject("a").AddComponent<MeshRenderer>();
    auto& b = engine.CreateObject("b").AddComponent<MeshRenderer>();
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);
    // The first call makes the copy and puts it in this renderer's place for the shared material;
    // the reference is meant for use until another material is set.
    Material& own = a.material();
    own.color = Color::blue;
    EXPECT_EQ(&a.material(), &own) << "later calls return the same copy";
    EXPECT_EQ(a.sharedMaterial().get(), &own);
    EXPECT_EQ(shared->color, Color::red);
    EXPECT_EQ(b.sharedMaterial(), shared);
    // Drops the renderer's own copy, so the reference own must not be used past this line.
    a.setSharedMaterial(shared);
    // The new copy may reuse the old one's memory, so tell them apart by what they hold.
    EXPECT_EQ(a.material().color, Color::red) << "a new shared material drops the old copy";

    // A renderer that was given no material still hands one out, and it starts white.
    auto& bare = engine.CreateObject("bare").AddComponent<MeshRenderer>();
    EXPECT_EQ(bare.material().color, Color::white);
}

TEST(SkinnedMeshRenderer, NamesItsFigureAndKeepsThePrimitiveBounds) {
    Engine engine;
    auto& r = engine.CreateObject("hero").AddComponent<SkinnedMeshRenderer>();
    r.setMesh(PrimitiveType::Capsule);
    r.setModel("runner");
    EXPECT_EQ(r.model(), "runner");
    // The skinned renderer reports itself as a mesh, and its box comes from the primitive at scale
    // 1: the model name has no part in it.
    EXPECT_EQ(r.kind(), RendererKind::Mesh);
    ExpectBox(r.bounds(), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f});
}
