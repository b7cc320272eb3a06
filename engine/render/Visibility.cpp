#include "engine/render/Visibility.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

struct CameraCull {
    Frustum frustum;
    uint32_t mask;
};

struct Change {
    Ref<Renderer> renderer;
    bool visible;
};

// Kept between frames so a steady scene allocates nothing.
struct Scratch {
    std::vector<Camera*> cameras;
    std::vector<CameraCull> culls;
    std::vector<Change> changes;
    std::vector<Ref<Component>> targets;
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

void Tell(GameObject& object, bool visible, std::vector<Ref<Component>>& targets) {
    // Handles first: a handler may add or remove components.
    targets.clear();
    for (const auto& c : object.components()) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.get();
        if (!c) continue;
        try {
            if (visible)
                c->OnBecameVisible();
            else
                c->OnBecameInvisible();
        } catch (const std::exception& e) {
            log::Error("{}.{} on '{}' failed: {}", c->TypeName(),
                       visible ? "OnBecameVisible" : "OnBecameInvisible", object.name(), e.what());
        }
    }
}

}  // namespace

void UpdateVisibility(Engine& engine) {
    Scratch& s = scratch();
    detail::CollectCameras(engine, s.cameras);
    s.culls.clear();
    for (Camera* c : s.cameras)
        s.culls.push_back({Frustum(c->worldToClipMatrix()), c->cullingMask()});

    s.changes.clear();
    for (Renderer* r : detail::RendererRegistry()) {
        if (!detail::LiveIn(*r, engine)) continue;
        bool seen = false;
        if (r->isActiveAndEnabled() && r->hasContent() && !s.culls.empty()) {
            const uint32_t layerBit = Layers::Mask(r->gameObject().layer());
            const Bounds box = r->bounds();
            if (box.IsFinite())
                for (const CameraCull& cull : s.culls)
                    if ((cull.mask & layerBit) && cull.frustum.Intersects(box)) {
                        seen = true;
                        break;
                    }
        }
        if (seen != r->visible_) {
            r->visible_ = seen;
            s.changes.push_back({Ref<Renderer>(r), seen});
        }
    }

    // A handler may start another pass (a nested frame); walking moved-out buffers keeps it
    // from clearing the list in hand.
    std::vector<Change> changes = std::move(s.changes);
    std::vector<Ref<Component>> targets = std::move(s.targets);
    for (const Change& change : changes)
        if (Renderer* r = change.renderer.get()) Tell(r->gameObject(), change.visible, targets);
    changes.clear();
    s.changes = std::move(changes);
    s.targets = std::move(targets);
}

}  // namespace engine
