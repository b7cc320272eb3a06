// A transform keeps its world matrix and rotation between changes: whatever changes up its
// chain, a child must read exactly what multiplying its way up the chain gives.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>

using namespace engine;

namespace {

// Builds the world matrix from scratch by recursion, reading only local values, so no cached
// result can leak into the expected one. A point is scaled first, then turned, then moved, and the
// parent's matrix goes on the left.
glm::mat4 ChainMatrix(const Transform& t) {
    const glm::mat4 local = glm::translate(glm::mat4(1), t.localPosition()) *
                            glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1), t.localScale());
    return t.parent() ? ChainMatrix(*t.parent()) * local : local;
}

// Carries the local position through the parent's matrix; the transform's own rotation and scale
// play no part. In Chain, the leaf's (1, 0, 0) is doubled to (2, 0, 0), lifted to (2, 1, 0),
// turned 30° and moved by the top, which ends at x = 1 + 2 cos 30° ≈ 2.73 and y = 3.
Vector3 ChainPosition(const Transform& t) {
    return t.parent() ? Vector3(ChainMatrix(*t.parent()) * glm::vec4(t.localPosition(), 1))
                      : t.localPosition();
}

// Normalizes at each level below the root, and ignores scale.
Quaternion ChainRotation(const Transform& t) {
    return t.parent() ? glm::normalize(ChainRotation(*t.parent()) * t.localRotation())
                      : t.localRotation();
}

// Top (1, 2, 3) turned 30° about y → Middle (0, 1, 0) scaled 2 → Leaf (1, 0, 0); Other apart.
struct Chain {
    // Must stay the first member: the references below are initialized in order of declaration and
    // create their objects through it.
    Engine engine;
    GameObject& top = engine.CreateObject("Top");
    GameObject& middle = top.CreateChild("Middle");
    GameObject& leaf = middle.CreateChild("Leaf");
    GameObject& other = engine.CreateObject("Other");
    Chain() {
        top.transform().setPosition({1, 2, 3});
        top.transform().setRotation(math::Euler(0, 30, 0));
        middle.transform().setLocalPosition({0, 1, 0});
        middle.transform().setLocalScale(Vector3(2));
        leaf.transform().setLocalPosition({1, 0, 0});
        other.transform().setPosition({-4, 0, 0});
        other.transform().setRotation(math::Euler(90, 0, 0));
    }
};

struct Change {
    const char* what;
    std::function<void(Chain&)> apply;
};

TEST(Transform, ACachedWorldPoseFollowsEveryChangeUpItsChain) {
    const Change changes[] = {
        {"the parent moved",
         [](Chain& c) {
             c.middle.transform().setLocalPosition({0, 5, 0});
         }},
        {"the parent placed in the world",
         [](Chain& c) {
             c.middle.transform().setPosition({7, 7, 7});
         }},
        {"the top turned",
         [](Chain& c) {
             c.top.transform().Rotate({0, 45, 0});
         }},
        {"the top scaled",
         [](Chain& c) {
             c.top.transform().setLocalScale({1, 3, 1});
         }},
        {"the parent re-parented",
         [](Chain& c) { c.middle.transform().SetParent(&c.other.transform(), false); }},
        {"the leaf re-parented",
         [](Chain& c) { c.leaf.transform().SetParent(&c.other.transform(), false); }},
        {"the leaf made a root", [](Chain& c) { c.leaf.transform().SetParent(nullptr, false); }},
        {"the leaf placed in the world",
         [](Chain& c) {
             c.leaf.transform().setPosition({0, 0, 9});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each change gets a chain of its own, so no case depends on what an earlier one did.
        Chain c;
        // The reads that follow fill the leaf's caches before the change. Without them the first
        // read would come after it, and a stale cache could never show.
        const Transform& leaf = c.leaf.transform();
        (void)leaf.position(), (void)leaf.rotation(), (void)leaf.worldToLocalMatrix();
        change.apply(c);
        // The comparisons are exact, so the transform must multiply in the same order as the
        // helpers above; another grouping of the same product may differ in the last bit.
        EXPECT_TRUE(leaf.localToWorldMatrix() == ChainMatrix(leaf));
        EXPECT_TRUE(leaf.worldToLocalMatrix() == glm::inverse(ChainMatrix(leaf)));
        EXPECT_TRUE(leaf.rotation() == ChainRotation(leaf));
        EXPECT_TRUE(leaf.position() == ChainPosition(leaf));
    }
}

}  // namespace
