#include "engine/render/Visibility.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"

#include <algorithm>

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

// The cameras one engine's last pass used, for renderers that join the test later.
struct LastPass {
    const Engine* engine = nullptr;
    uint64_t pass = 0;
    std::vector<CameraCull> culls;
};

// [Limit: 4 engines remembered] Their last passes' cameras; a process runs one engine at a
// time but for tests, and an engine beyond the four remembered ones loses its record (its
// late-joining renderers are then decided as unseen until its next pass).
constexpr size_t kRememberedEngines = 4;

// Kept between frames so a steady scene allocates nothing.
struct Scratch {
    uint64_t passes = 0;
    std::vector<Camera*> cameras;
    std::vector<CameraCull> culls;
    std::vector<Change> changes;
    std::vector<Ref<Component>> targets;
    std::vector<LastPass> last;
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

LastPass* LastPassOf(const Engine& engine) {
    for (LastPass& p : scratch().last)
        if (p.engine == &engine) return &p;
    return nullptr;
}

LastPass& RecordFor(const Engine& engine) {
    if (LastPass* p = LastPassOf(engine)) return *p;
    auto& last = scratch().last;
    if (last.size() < kRememberedEngines) return last.emplace_back();
    return *std::min_element(last.begin(), last.end(),
                             [](const LastPass& a, const LastPass& b) { return a.pass < b.pass; });
}

bool Seen(const Renderer& r, const std::vector<CameraCull>& culls) {
    if (culls.empty() || !r.isActiveAndEnabled() || !r.hasContent()) return false;
    const uint32_t layerBit = Layers::Mask(r.gameObject().layer());
    const Bounds box = r.bounds();
    if (!box.IsFinite()) return false;
    for (const CameraCull& cull : culls)
        if ((cull.mask & layerBit) && cull.frustum.Intersects(box)) return true;
    return false;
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

uint64_t detail::VisibilityPassCount() {
    return scratch().passes;
}

bool detail::SeenInLastPass(const Renderer& r) {
    const LastPass* last = LastPassOf(r.gameObject().engine());
    return last && last->pass > r.madeAfterPass_ && Seen(r, last->culls);
}

void detail::TellInvisible(Renderer& r) {
    r.visible_ = false;
    std::vector<Ref<Component>> targets;
    Tell(r.gameObject(), false, targets);
}

void UpdateVisibility(Engine& engine) {
    Scratch& s = scratch();
    const uint64_t pass = ++s.passes;
    detail::CollectCameras(engine, s.cameras);
    s.culls.clear();
    for (Camera* c : s.cameras)
        s.culls.push_back({Frustum(c->worldToClipMatrix()), c->cullingMask()});

    s.changes.clear();
    for (Renderer* r : detail::RendererRegistry()) {
        if (!detail::LiveIn(*r, engine)) continue;
        // Nobody listens or asks: the ~40 ns of bounds and frustum would buy nothing.
        if (!r->watched_) {
            if (!r->gameObject().listensToVisibility()) continue;
            r->visible_ = detail::SeenInLastPass(*r);
            r->watched_ = true;
        }
        const bool seen = Seen(*r, s.culls);
        if (seen != r->visible_) {
            r->visible_ = seen;
            s.changes.push_back({Ref<Renderer>(r), seen});
        }
    }
    LastPass& record = RecordFor(engine);
    record.engine = &engine;
    record.pass = pass;
    record.culls.assign(s.culls.begin(), s.culls.end());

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
