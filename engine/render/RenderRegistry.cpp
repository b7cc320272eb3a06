/*
 * Keeps process-wide lists of raw camera and renderer pointers and filters them for one engine,
 * since entries of several engines can share a list.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine::detail {

std::vector<Camera*>& CameraRegistry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

std::vector<Renderer*>& RendererRegistry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

void CollectCameras(const Engine& engine, std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : CameraRegistry())
        if (c->alive() && &c->gameObject().engine() == &engine && c->isActiveAndEnabled())
            out.push_back(c);
    // The sort must be stable: cameras created with depths 1, 0, 1 come out as second, first,
    // third, so equal depths keep creation order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
}

bool LiveIn(const Renderer& r, const Engine& engine) {
    return r.alive() && &r.gameObject().engine() == &engine && !r.gameObject().destroyPending();
}

}  // namespace engine::detail
