#include "engine/sdl/draw/Primitives.h"

#include <algorithm>
#include <cmath>

namespace engine::draw {
namespace {

constexpr int kPlaneCells = 10;  // per side: small cells keep the painter's sort right on a floor

// The cuts a round shape comes in: slices round the y axis, and stacks pole to pole (even, so
// a capsule's halves part at a ring). A stack spans half the angle of a slice or less, so the
// outline seen from the side is as close as the one seen from above.
struct Cut {
    int slices, stacks;
};
constexpr std::array<Cut, 5> kCuts{Cut{6, 4}, Cut{8, 4}, Cut{12, 6}, Cut{16, 8},
                                   Cut{kMaxSlices, 12}};

// How far the outline may stray inwards from the true circle, output pixels.
constexpr float kOutlineSlack = 0.5f;

class Builder {
public:
    uint16_t Vertex(Vector3 p, Vector2 uv) {
        mesh_.positions.push_back(p);
        mesh_.uvs.push_back(uv);
        return static_cast<uint16_t>(mesh_.positions.size() - 1);
    }
    // Winds the triangle so its normal agrees with `outward`; drops slivers (at the poles).
    void Triangle(uint16_t a, uint16_t b, uint16_t c, Vector3 outward) {
        const auto& p = mesh_.positions;
        const Vector3 n = glm::cross(p[b] - p[a], p[c] - p[a]);
        if (glm::dot(n, n) < 1e-12f) return;
        if (glm::dot(n, outward) < 0) std::swap(b, c);
        mesh_.triangles.push_back({a, b, c});
    }
    // Two triangles over a, b, c, d going round the quad.
    void Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d, Vector3 outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    Vector3 Centroid(uint16_t a, uint16_t b, uint16_t c) const {
        const auto& p = mesh_.positions;
        return (p[a] + p[b] + p[c]) / 3.0f;
    }
    UnitMesh Take() { return std::move(mesh_); }

private:
    UnitMesh mesh_;
};

UnitMesh Box() {
    Builder b;
    const Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // u runs left to right and v bottom to top as the face is seen from outside, so a
        // picture on a face reads the right way round.
        const Vector3 u = std::fabs(n.y) > 0 ? Vector3(1, 0, 0) : glm::cross(n, Vector3(0, 1, 0));
        const Vector3 v = glm::cross(u, n);
        const Vector3 c = n * 0.5f;
        const uint16_t i0 = b.Vertex(c - u * 0.5f - v * 0.5f, {0, 1});
        const uint16_t i1 = b.Vertex(c + u * 0.5f - v * 0.5f, {1, 1});
        const uint16_t i2 = b.Vertex(c + u * 0.5f + v * 0.5f, {1, 0});
        const uint16_t i3 = b.Vertex(c - u * 0.5f + v * 0.5f, {0, 0});
        b.Quad(i0, i1, i2, i3, n);
    }
    return b.Take();
}

// Rings of a surface of revolution about y, joined by quads; `outward` gives the direction
// away from the solid at a point.
template <class Outward>
void JoinRings(Builder& b, const std::vector<std::vector<uint16_t>>& rings, Outward outward) {
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (size_t j = 0; j + 1 < rings[r].size(); ++j) {
            const uint16_t a = rings[r][j], c = rings[r][j + 1];
            const uint16_t d = rings[r + 1][j + 1], e = rings[r + 1][j];
            b.Quad(a, c, d, e, outward(b.Centroid(a, c, d)));
        }
}

std::vector<uint16_t> Ring(Builder& b, int slices, float radius, float y, float v) {
    std::vector<uint16_t> ring;
    for (int j = 0; j <= slices; ++j) {  // the seam repeats so its texture wraps
        const float t = static_cast<float>(j) / static_cast<float>(slices);
        const float a = 2 * math::kPi * t;
        ring.push_back(b.Vertex({radius * std::cos(a), y, radius * std::sin(a)}, {t, v}));
    }
    return ring;
}

// A sphere of radius 0.5 cut at its equator, the halves `stretch` apart along y (0: a sphere;
// 1: a capsule 2 tall).
UnitMesh Rounded(float stretch, Cut cut) {
    Builder b;
    std::vector<std::vector<uint16_t>> rings;
    const float half = stretch * 0.5f;
    const float height = 1 + stretch;
    for (int i = 0; i <= cut.stacks; ++i) {
        const float lat =
            math::kPi * (static_cast<float>(i) / static_cast<float>(cut.stacks) - 0.5f);
        const float y = 0.5f * std::sin(lat);
        const float r = 0.5f * std::cos(lat);
        const bool upper = i * 2 >= cut.stacks;
        // The equator ring comes twice when the halves are apart, once for each.
        if (i * 2 == cut.stacks && stretch > 0)
            rings.push_back(Ring(b, cut.slices, r, y - half, 0.5f + half / height));
        const float yy = y + (upper ? half : -half);
        rings.push_back(Ring(b, cut.slices, r, yy, 0.5f - yy / height));
    }
    JoinRings(b, rings,
              [half](Vector3 p) { return p - Vector3(0, std::clamp(p.y, -half, half), 0); });
    return b.Take();
}

UnitMesh Cylinder(int slices) {
    Builder b;
    std::vector<std::vector<uint16_t>> side{Ring(b, slices, 0.5f, -1, 1),
                                            Ring(b, slices, 0.5f, 1, 0)};
    JoinRings(b, side, [](Vector3 p) { return Vector3(p.x, 0, p.z); });
    for (float y : {-1.0f, 1.0f}) {
        const uint16_t centre = b.Vertex({0, y, 0}, {0.5f, 0.5f});
        std::vector<uint16_t> rim;
        for (int j = 0; j <= slices; ++j) {
            const float a = 2 * math::kPi * static_cast<float>(j) / static_cast<float>(slices);
            rim.push_back(b.Vertex({0.5f * std::cos(a), y, 0.5f * std::sin(a)},
                                   {0.5f + 0.5f * std::cos(a), 0.5f - 0.5f * std::sin(a)}));
        }
        for (int j = 0; j < slices; ++j) b.Triangle(centre, rim[j], rim[j + 1], {0, y, 0});
    }
    return b.Take();
}

UnitMesh Plane() {
    Builder b;
    const float cell = 10.0f / kPlaneCells;
    auto at = [&](int i, int k) {
        const float x = -5 + i * cell, z = -5 + k * cell;
        return b.Vertex({x, 0, z}, {(x + 5) / 10, 1 - (z + 5) / 10});
    };
    std::vector<uint16_t> grid;
    for (int k = 0; k <= kPlaneCells; ++k)
        for (int i = 0; i <= kPlaneCells; ++i) grid.push_back(at(i, k));
    const int row = kPlaneCells + 1;
    for (int k = 0; k < kPlaneCells; ++k)
        for (int i = 0; i < kPlaneCells; ++i)
            b.Quad(grid[k * row + i], grid[k * row + i + 1], grid[(k + 1) * row + i + 1],
                   grid[(k + 1) * row + i], {0, 1, 0});
    return b.Take();
}

UnitMesh Quad() {
    Builder b;
    const uint16_t a = b.Vertex({-0.5f, -0.5f, 0}, {0, 1});
    const uint16_t c = b.Vertex({0.5f, -0.5f, 0}, {1, 1});
    const uint16_t d = b.Vertex({0.5f, 0.5f, 0}, {1, 0});
    const uint16_t e = b.Vertex({-0.5f, 0.5f, 0}, {0, 0});
    b.Quad(a, c, d, e, {0, 0, -1});
    return b.Take();
}

// Every cut of the round shapes, in kCuts' order.
struct RoundMeshes {
    std::array<UnitMesh, kCuts.size()> sphere, capsule, cylinder;

    RoundMeshes() {
        for (size_t i = 0; i < kCuts.size(); ++i) {
            sphere[i] = Rounded(0, kCuts[i]);
            capsule[i] = Rounded(1, kCuts[i]);
            cylinder[i] = Cylinder(kCuts[i].slices);
        }
    }
};

// The finest cut with no more slices than asked.
size_t CutIndex(int slices) {
    size_t i = 0;
    while (i + 1 < kCuts.size() && kCuts[i + 1].slices <= slices) ++i;
    return i;
}

}  // namespace

int RoundSlices(float radius) {
    for (const Cut& c : kCuts)
        if (radius * (1 - std::cos(math::kPi / static_cast<float>(c.slices))) <= kOutlineSlack)
            return c.slices;
    return kMaxSlices;
}

const UnitMesh& UnitMeshOf(PrimitiveType type, int slices) {
    static const UnitMesh box = Box(), plane = Plane(), quad = Quad();
    static const RoundMeshes round;
    switch (type) {
        case PrimitiveType::Box:
            return box;
        case PrimitiveType::Sphere:
            return round.sphere[CutIndex(slices)];
        case PrimitiveType::Capsule:
            return round.capsule[CutIndex(slices)];
        case PrimitiveType::Cylinder:
            return round.cylinder[CutIndex(slices)];
        case PrimitiveType::Plane:
            return plane;
        case PrimitiveType::Quad:
            return quad;
    }
    return box;
}

}  // namespace engine::draw
