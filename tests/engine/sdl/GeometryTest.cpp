// The shapes behind the pixels: unit meshes that close and face outwards, radial outlines and
// nine-slice pieces at their edges, and pictures shrunk for a smaller output.
#include "engine/sdl/draw/Downscale.h"
#include "engine/sdl/draw/ImageGeometry.h"
#include "engine/sdl/draw/Primitives.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::draw;

// The round shapes at every cut they come in, coarsest to finest.
constexpr int kSliceCounts[] = {6, 8, 12, 16, kMaxSlices};

TEST(Primitives, EveryTriangleFacesAwayFromTheShapesAxis) {
    for (int slices : kSliceCounts)
        for (PrimitiveType type :
             {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
              PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Quad}) {
            const UnitMesh& m = UnitMeshOf(type, slices);
            ASSERT_FALSE(m.triangles.empty());
            ASSERT_EQ(m.uvs.size(), m.positions.size());
            for (const auto& t : m.triangles) {
                const Vector3 a = m.positions[t[0]], b = m.positions[t[1]], c = m.positions[t[2]];
                const Vector3 n = glm::cross(b - a, c - a);
                const Vector3 centroid = (a + b + c) / 3.0f;
                Vector3 away = centroid - Vector3(0, std::clamp(centroid.y, -0.5f, 0.5f), 0);
                if (type == PrimitiveType::Sphere || type == PrimitiveType::Box) away = centroid;
                if (type == PrimitiveType::Cylinder)
                    away = std::fabs(centroid.y) > 0.999f ? Vector3(0, centroid.y, 0)
                                                          : Vector3(centroid.x, 0, centroid.z);
                if (type == PrimitiveType::Plane) away = {0, 1, 0};
                if (type == PrimitiveType::Quad) away = {0, 0, -1};
                EXPECT_GT(glm::dot(n, away), 0) << static_cast<int>(type) << " " << slices;
            }
        }
}

// A closed surface's area vectors cancel out: a missing or doubled face shows as a remainder.
TEST(Primitives, TheSolidShapesAreClosed) {
    for (int slices : kSliceCounts)
        for (PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Sphere,
                                   PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
            const UnitMesh& m = UnitMeshOf(type, slices);
            Vector3 sum{0};
            for (const auto& t : m.triangles)
                sum += glm::cross(m.positions[t[1]] - m.positions[t[0]],
                                  m.positions[t[2]] - m.positions[t[0]]);
            EXPECT_LT(glm::length(sum), 1e-4f) << static_cast<int>(type) << " " << slices;
        }
}

TEST(RadialOutline, AWholePieGoesRoundEveryCornerBackToItsStart) {
    std::vector<Vector2> outline;
    for (int origin = 0; origin < 4; ++origin) {
        RadialOutline(origin, origin % 2 == 0, 1, outline);
        ASSERT_EQ(outline.size(), 6u) << origin;  // start, four corners, start again
        EXPECT_NEAR(glm::distance(outline.front(), outline.back()), 0, 1e-5f);
    }
    RadialOutline(0, true, 0.25f, outline);
    ASSERT_EQ(outline.size(), 3u);
    EXPECT_NEAR(glm::distance(outline[0], Vector2(0.5f, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(outline[1], Vector2(0, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(outline[2], Vector2(0, 0.5f)), 0, 1e-5f);
}

TEST(SlicedPieces, BordersWiderThanTheRectShrinkTogetherAndTheMiddleGoes) {
    std::array<Piece, 9> pieces;
    const int n = SlicedPieces({0, 0, 10, 100}, 32, 32, {8, 8, 8, 8}, pieces);
    ASSERT_EQ(n, 6);  // three rows of two: no middle column
    for (int i = 0; i < n; ++i) EXPECT_FLOAT_EQ(pieces[i].screen.width, 5);
    EXPECT_FLOAT_EQ(pieces[0].screen.height, 8) << "the rows keep their painted height";
}

TEST(Downscale, EachPixelIsTheMeanOfWhatItCoversWeightedByAlpha) {
    const uint32_t row[4] = {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF};
    EXPECT_EQ(Downscale(row, 4, 1, 2, 1), (std::vector<uint32_t>{0xFFFF0000, 0xFF0000FF}));
    // One opaque red pixel among clear ones: a quarter as opaque, and still red, not darkened
    // by the clear pixels' black.
    const uint32_t corner[4] = {0xFFFF0000, 0x00000000, 0x00000000, 0x00000000};
    EXPECT_EQ(Downscale(corner, 2, 2, 1, 1), (std::vector<uint32_t>{0x40FF0000}));
    // Three pixels into two: the middle one is shared half and half.
    const uint32_t three[3] = {0xFF000000, 0xFFFFFFFF, 0xFF000000};
    EXPECT_EQ(Downscale(three, 3, 1, 2, 1), (std::vector<uint32_t>{0xFF555555, 0xFF555555}));
}

// Round shapes are cut more finely the larger they show, their outline never more than half a
// pixel inside the circle until the finest cut; a small one has far fewer triangles.
TEST(Primitives, RoundShapesAreCutAsFinelyAsTheirSizeNeeds) {
    int last = 0;
    for (float radius = 0.5f; radius < 400; radius *= 1.25f) {
        const int slices = RoundSlices(radius);
        EXPECT_GE(slices, last) << radius;
        const float off = radius * (1 - std::cos(math::kPi / static_cast<float>(slices)));
        EXPECT_TRUE(slices == kMaxSlices || off <= 0.5f) << radius;
        last = slices;
    }
    EXPECT_EQ(RoundSlices(400), kMaxSlices);
    for (PrimitiveType type :
         {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder})
        EXPECT_LT(UnitMeshOf(type, RoundSlices(3)).triangles.size(),
                  UnitMeshOf(type).triangles.size());
}
