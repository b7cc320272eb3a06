/*
 * Finds the object under a screen point by sending a ray from each camera, last in the list first,
 * at the enabled sprites in that camera's culling mask. The first camera with a hit settles it, so
 * sorting orders are compared only within one camera.
 */
#include "engine/runtime/SpritePicker.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace engine {

namespace {

// A component on an ancestor counts too, so a sprite on a child object can be hit for its parent.
bool TakesPointer(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (c->ReceivesPointer() && c->enabled()) return true;
    return false;
}

// Whether p lies in the convex quad (in the plane of its corners, compared in x-y).
bool InsideQuad(const std::array<Vector3, 4>& q, Vector3 p) {
    float sign = 0;
    for (size_t i = 0; i < 4; ++i) {
        Vector3 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::fabs(cross) < 1e-9f) continue;
        if (sign == 0) sign = cross;
        // Inside, p is on the same side of all four edges, whichever way the corners wind. For the
        // square (0,0), (1,0), (1,1), (0,1) and p = (2, 0.5) the first two products are 0.5 and
        // -1, so p is outside.
        if ((cross > 0) != (sign > 0)) return false;
    }
    return true;
}

}  // namespace

GameObject* PickSprite(Vector2 screen) {
    auto cameras = Camera::allCameras();
    auto sprites = Engine::Current().FindObjectsOfType<SpriteRenderer>();
    for (auto cam = cameras.rbegin(); cam != cameras.rend(); ++cam) {
        Ray ray = (*cam)->ScreenPointToRay({screen.x, screen.y, 0});
        SpriteRenderer* best = nullptr;
        float bestDistance = 0;
        for (SpriteRenderer* s : sprites) {
            if (!s->enabled() || !s->hasContent()) continue;
            if (!((*cam)->cullingMask() & Layers::Mask(s->gameObject().layer()))) continue;
            if (!TakesPointer(s->gameObject())) continue;
            auto corners = s->WorldCorners();
            if (std::fabs(ray.direction.z) < 1e-6f) continue;
            float t = (corners[0].z - ray.origin.z) / ray.direction.z;
            if (t < 0) continue;
            if (!InsideQuad(corners, ray.origin + ray.direction * t)) continue;
            // The higher sorting order wins and a tie goes to the nearer: at equal order, t = 8
            // beats t = 10.
            if (!best || s->sortingOrder() > best->sortingOrder() ||
                (s->sortingOrder() == best->sortingOrder() && t < bestDistance)) {
                best = s;
                bestDistance = t;
            }
        }
        if (best) return &best->gameObject();
    }
    return nullptr;
}

}  // namespace engine
