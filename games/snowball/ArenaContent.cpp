#include "games/snowball/ArenaContent.h"

#include "engine/core/Transform.h"
#include "engine/tween/Builders.h"

#include <cmath>

namespace arena {

void Grow(engine::Transform& character, int growths) {
    const float factor = growths < 4 ? 1.5f : 1.1f;
    engine::DOScale(character, character.localScale().x * factor, kGrowSeconds);
}

namespace {

// A regular sixteen-sided disc of inradius r: four squares of side 2r turned by 22.5°.
void AddDisc(Layout& l, engine::Vector2 centre, float r) {
    for (int k = 0; k < 4; ++k)
        l.slabs.push_back({centre, {2 * r, 2 * r}, 22.5f * static_cast<float>(k), false});
    l.discs.push_back({centre, r});
}

// A ring of `pieces` straight segments between radii inner and outer.
void Ring(std::vector<Slab>& out, float inner, float outer, int pieces) {
    const float mid = (inner + outer) / 2;
    const float step = 360.0f / static_cast<float>(pieces);
    // Long enough that neighbours overlap at the outer rim.
    const float length = 2 * outer * std::tan(engine::math::kPi / static_cast<float>(pieces));
    for (int k = 0; k < pieces; ++k) {
        const float a = engine::math::kDeg2Rad * step * static_cast<float>(k);
        // A segment's long side runs along the ring: across the radius, so its yaw is the angle.
        out.push_back({{mid * std::cos(a), mid * std::sin(a)},
                       {outer - inner, length},
                       -step * static_cast<float>(k)});
    }
}

std::vector<Layout> Make() {
    std::vector<Layout> all;
    const engine::Color snow = engine::Color::Hex(0xe8f1f9);
    {
        Layout l{"round", {}, {}, 14, snow, engine::Color::Hex(0x7fc8e8)};
        AddDisc(l, {0, 0}, 30);
        all.push_back(l);
    }
    {
        Layout l{"square", {}, {}, 14, engine::Color::Hex(0xe6eff7), engine::Color::Hex(0x6fb4dc)};
        l.slabs.push_back({{0, 0}, {56, 56}, 0});
        all.push_back(l);
    }
    {
        Layout l{"ring", {}, {}, 21, snow, engine::Color::Hex(0x8fd3ea)};
        Ring(l.slabs, 11, 33, 20);
        all.push_back(l);
    }
    {
        Layout l{"islands", {}, {}, 8, engine::Color::Hex(0xeaf2fa), engine::Color::Hex(0x62b6d6)};
        l.slabs.push_back({{0, 0}, {26, 26}, 0});
        for (int k = 0; k < 4; ++k) {
            const float a = engine::math::kPi / 2 * static_cast<float>(k);
            const engine::Vector2 dir{std::cos(a), std::sin(a)};
            l.slabs.push_back({dir * 31.0f, {18, 18}, 0});
            // The bridge from the middle island to this one.
            const engine::Vector2 bridge =
                std::abs(dir.x) > 0.5f ? engine::Vector2{6, 5} : engine::Vector2{5, 6};
            l.slabs.push_back({dir * 17.5f, bridge, 0});
        }
        all.push_back(l);
    }
    {
        Layout l{"cross", {}, {}, 7, snow, engine::Color::Hex(0x74c2e2)};
        l.slabs.push_back({{0, 0}, {70, 20}, 0});
        l.slabs.push_back({{0, 0}, {20, 70}, 0});
        all.push_back(l);
    }
    {
        Layout l{"diamond", {}, {}, 13, engine::Color::Hex(0xe7f0f8), engine::Color::Hex(0x6aaed8)};
        l.slabs.push_back({{0, 0}, {46, 46}, 45});
        all.push_back(l);
    }
    {
        Layout l{"twin discs", {}, {}, 7, snow, engine::Color::Hex(0x86cbe6)};
        AddDisc(l, {-14, 0}, 19);
        AddDisc(l, {14, 0}, 19);
        all.push_back(l);
    }
    return all;
}

}  // namespace

const std::vector<Layout>& Layouts() {
    static const std::vector<Layout> layouts = Make();
    return layouts;
}

bool OnFloor(const Layout& layout, engine::Vector2 xz) {
    for (const Slab& s : layout.slabs) {
        const float a = engine::math::kDeg2Rad * s.yaw;
        const engine::Vector2 d = xz - s.centre;
        // Into the slab's own axes: a turn of yaw about y maps local (x, z) to world by
        // (x cos + z sin, −x sin + z cos).
        const engine::Vector2 local{d.x * std::cos(a) - d.y * std::sin(a),
                                    d.x * std::sin(a) + d.y * std::cos(a)};
        if (std::abs(local.x) <= s.size.x / 2 && std::abs(local.y) <= s.size.y / 2) return true;
    }
    return false;
}

}  // namespace arena
