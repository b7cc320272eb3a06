/*
 * Casts rays and tests points and circles against two unit boxes on different layers, with and
 * without a mask. No frame is stepped, so the queries must find colliders that were only just
 * made.
 */
#include "World.h"

namespace p2d {

using Queries = World;

TEST_F(Queries, RaycastAndOverlapsHonourTheLayerMask) {
    auto& near = Object("near", {3, 0});
    near.setLayer(8);
    auto& nearBox = Box(near, {1, 1});
    auto& far = Object("far", {6, 0});
    auto& farBox = Box(far, {1, 1});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), &nearBox);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, Layers::Mask(Layers::kDefault));
    EXPECT_EQ(hit.collider.get(), &farBox);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0})) << "no direction, no hit";

    EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 0.2f}), &nearBox);
    EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 0.2f}, Layers::Mask(Layers::kDefault)), nullptr);
    // The boxes end at x = 3.5 and start at 5.5, so from 4.5 a circle touches both or neither.
    EXPECT_NE(Physics2D::OverlapCircle({4.5f, 0}, 1.1f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0}, 1.1f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircle({4.5f, 0}, 0.9f), nullptr);
}

}  // namespace p2d
