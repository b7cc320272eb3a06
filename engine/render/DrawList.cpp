/*
 * Turns an engine's visible renderers into a flat list of draw records and plays that list to a
 * backend. Renderers are gathered once per build, then culled, converted and sorted for each
 * camera in turn. Records sit in arrays by kind, and small items refer to them by kind and index,
 * so sorting moves items and leaves the records in place. Each camera view owns one contiguous run
 * of items. The working buffers are static and shared between builds, so two builds must not run
 * at the same time.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Engine.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinW = 1e-6f;  // keeps the perspective divide finite on the camera plane

// A renderer that may be drawn this frame, with what every camera needs of it.
struct Candidate {
    Renderer* renderer;
    Bounds box;
    uint32_t layerBit;
    // Index of the renderer's sorting layer, the first sort key. It is looked up once per build
    // rather than once per camera.
    int band;
};

// The keys stand in the order they are compared. Parts of one figure carry equal keys, so the sort
// sets no order among them.
struct SortEntry {
    int band;
    int order;
    float depth;
    uint64_t sequence;
    DrawItem item;
};

// Kept between frames so a steady scene allocates nothing.
struct Scratch {
    std::vector<Camera*> cameras;
    std::vector<Candidate> candidates;
    std::vector<SortEntry> entries;
    std::vector<DrawItem> parts;  // the items of one renderer (a figure has several)
    FigurePlacement placed;       // a figure's bone and part matrices
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

// Stands in for renderers without a material. Being static, it can be handed out by reference.
const Material& DefaultMaterial() {
    static const Material plain;
    return plain;
}

// One camera's view while its items are made.
struct Pass {
    const CameraView& view;
    bool orthographic;
    float pixelsPerUnit;  // ortho: everywhere; perspective: at depth 1

    Vector3 ToScreen(const Vector3& world) const {
        return view.ClipToScreen(view.worldToClip * glm::vec4(world, 1));
    }
    // Distance along the view direction, not straight-line distance: a point far to the side can
    // still have a small depth, and one behind the camera a negative depth.
    float Depth(const Vector3& world) const {
        return glm::dot(world - view.position, view.forward);
    }
    float PixelsPerUnit(float depth) const {
        if (orthographic) return pixelsPerUnit;
        // The view grows linearly with depth, so 935 pixels per unit at depth 1 become 93.5 at
        // depth 10. At or behind the camera the answer is 0, which also avoids dividing by zero.
        return depth > 0 ? pixelsPerUnit / depth : 0;
    }
};

DrawItem AddSprite(const SpriteRenderer& r, const Pass& pass, DrawList& out) {
    SpriteDraw d;
    d.sprite = r.sprite().name;
    std::array<Vector3, 4> world = r.WorldCorners();
    for (size_t i = 0; i < 4; ++i) d.corners[i] = pass.ToScreen(world[i]);
    d.color = r.color();
    d.pixelsPerUnit = r.sprite().pixelsPerUnit;
    out.sprites.push_back(d);
    // An index rather than a pointer, since the array may move its contents as later records are
    // appended.
    return {DrawKind::Sprite, static_cast<uint32_t>(out.sprites.size() - 1)};
}

DrawItem AddMesh(const MeshRenderer& r, const Pass& pass, DrawList& out) {
    const Material& m = r.sharedMaterial() ? *r.sharedMaterial() : DefaultMaterial();
    MeshDraw d;
    d.mesh = r.mesh();
    d.model = r.model();
    d.localToWorld = r.transform().localToWorldMatrix();
    // Depends on the camera, so a mesh seen by two cameras gets two records.
    d.localToClip = pass.view.worldToClip * d.localToWorld;
    d.color = m.color;
    d.texture = m.mainTexture;
    d.transparent = m.transparent;
    d.emission = m.emission;
    d.castShadows = r.castShadows();
    d.sortingLayer = r.sortingLayerName();
    d.sortingOrder = r.sortingOrder();
    out.meshes.push_back(d);
    return {DrawKind::Mesh, static_cast<uint32_t>(out.meshes.size() - 1)};
}

// The figure of a skinned renderer, or null (a plain mesh, or a model no figure is registered as).
const FigureModel* FigureOf(const Renderer& r) {
    if (r.kind() != RendererKind::Mesh) return nullptr;
    // The kind check above is what makes this cast valid. A non-null result sends the renderer
    // through AddFigure instead of Add.
    return static_cast<const MeshRenderer&>(r).figure();
}

// One mesh a part, carried through the renderer's transform and the part's bone chain; the parts
// that take the material wear the renderer's, the others their own colour.
void AddFigure(const SkinnedMeshRenderer& r, const FigureModel& figure, const Pass& pass,
               DrawList& out, FigurePlacement& placed, std::vector<DrawItem>& items) {
    // Has to run before the loop, which reads one matrix per part from placed. The buffer is
    // shared, so the next figure overwrites it.
    figure.Place(r.pose(), placed);
    const Material& m = r.sharedMaterial() ? *r.sharedMaterial() : DefaultMaterial();
    const glm::mat4 toWorld = r.transform().localToWorldMatrix();
    for (size_t i = 0; i < figure.parts.size(); ++i) {
        const FigurePart& part = figure.parts[i];
        MeshDraw d;
        d.mesh = part.mesh;
        // Applied right to left: the part is first placed within the figure, then the whole figure
        // is carried into the world.
        d.localToWorld = toWorld * placed.parts[i];
        d.localToClip = pass.view.worldToClip * d.localToWorld;
        d.color = part.usesMaterial ? m.color : part.color;
        if (part.usesMaterial) {
            d.texture = m.mainTexture;
            d.transparent = m.transparent;
            d.emission = m.emission;
        } else if (m.transparent) {
            // A faded figure fades whole.
            d.color.a *= m.color.a;
            // Parts with their own colour take just the fade, not the texture or emission: an
            // alpha of 0.8 under a material alpha of 0.5 ends at 0.4.
            d.transparent = true;
        }
        d.castShadows = r.castShadows();
        d.sortingLayer = r.sortingLayerName();
        d.sortingOrder = r.sortingOrder();
        out.meshes.push_back(d);
        items.push_back({DrawKind::Mesh, static_cast<uint32_t>(out.meshes.size() - 1)});
    }
}

DrawItem AddTrail(const TrailRenderer& r, const Pass& pass, DrawList& out) {
    // All trails share one vertex array. The start is noted before appending and the count taken
    // afterwards: with 10 vertices already there, a trail of 4 points gets first 10 and count 4.
    TrailDraw d{static_cast<uint32_t>(out.trailVertices.size()), 0};
    for (const TrailPoint& p : r.points()) {
        const float age = r.AgeFraction(p);
        const float depth = pass.Depth(p.position);
        // In perspective, a point at or behind the camera stays in the trail with a width of 0, so
        // the neighbouring points keep their sequence.
        out.trailVertices.push_back({pass.ToScreen(p.position),
                                     r.WidthAt(age) * pass.PixelsPerUnit(depth), r.ColorAt(age)});
    }
    d.count = static_cast<uint32_t>(out.trailVertices.size()) - d.first;
    out.trails.push_back(d);
    return {DrawKind::Trail, static_cast<uint32_t>(out.trails.size() - 1)};
}

DrawItem AddParticles(const ParticleSystem& r, const Pass& pass, DrawList& out) {
    ParticlesDraw d{static_cast<uint32_t>(out.particleVertices.size()), 0};
    for (const Particle& p : r.particles()) {
        const float depth = pass.Depth(p.position);
        // Particles stand alone, so one can be left out without affecting the rest. Orthographic
        // size does not depend on depth, so nothing is skipped there.
        if (!pass.orthographic && depth <= 0) continue;  // behind the camera
        out.particleVertices.push_back(
            {pass.ToScreen(p.position), p.size * pass.PixelsPerUnit(depth), p.color});
    }
    // Taken from how far the array grew, because skipped particles make it smaller than the
    // system's own count.
    d.count = static_cast<uint32_t>(out.particleVertices.size()) - d.first;
    out.particleSystems.push_back(d);
    return {DrawKind::Particles, static_cast<uint32_t>(out.particleSystems.size() - 1)};
}

// The casts are unchecked, so kind() has to agree with the renderer's real type.
DrawItem Add(const Renderer& r, const Pass& pass, DrawList& out) {
    switch (r.kind()) {
        case RendererKind::Sprite:
            return AddSprite(static_cast<const SpriteRenderer&>(r), pass, out);
        case RendererKind::Mesh:
            return AddMesh(static_cast<const MeshRenderer&>(r), pass, out);
        case RendererKind::Trail:
            return AddTrail(static_cast<const TrailRenderer&>(r), pass, out);
        case RendererKind::Particles:
            return AddParticles(static_cast<const ParticleSystem&>(r), pass, out);
    }
    return {DrawKind::Sprite, 0};
}

// Copies what drawing needs out of the camera, so the list can be submitted without asking it
// again. The item range is filled in later by BuildDrawList.
CameraView MakeView(const Camera& c) {
    CameraView v;
    v.pixelRect = c.pixelRect();
    v.clearFlags = c.clearFlags();
    v.backgroundColor = c.backgroundColor();
    v.orthographic = c.orthographic();
    v.worldToCamera = c.worldToCameraMatrix();
    v.projection = c.projectionMatrix();
    v.worldToClip = v.projection * v.worldToCamera;
    v.position = c.transform().position();
    v.forward = c.transform().forward();
    v.nearClip = c.nearClipPlane();
    v.farClip = c.farClipPlane();
    return v;
}

}  // namespace

Vector3 CameraView::ClipToScreen(const glm::vec4& clip) const {
    // Keeps the sign, so a point just behind the camera plane stays on its side. The perspective
    // depth below still uses the unadjusted w.
    float w = std::fabs(clip.w) < kMinW ? std::copysign(kMinW, clip.w) : clip.w;
    Vector3 ndc = Vector3(clip) / w;
    // Perspective clip w is the depth itself; orthographic depth comes back from ndc z.
    float depth = orthographic ? nearClip + (ndc.z + 1) * 0.5f * (farClip - nearClip) : clip.w;
    // Maps -1..1 onto the viewport: ndc x of 0 in a viewport 1920 wide starting at 0 lands on 960.
    // For orthographic depth, near 0.3 and far 1000.3 with ndc z of 0 give 500.3.
    return {pixelRect.x + (ndc.x + 1) * 0.5f * pixelRect.width,
            pixelRect.y + (ndc.y + 1) * 0.5f * pixelRect.height, depth};
}

// The arrays have to be emptied together: items index into the records, and camera views hold
// ranges of items.
void DrawList::Clear() {
    cameras.clear();
    items.clear();
    sprites.clear();
    meshes.clear();
    trails.clear();
    trailVertices.clear();
    particleSystems.clear();
    particleVertices.clear();
}

void BuildDrawList(Engine& engine, DrawList& out) {
    out.Clear();
    Scratch& s = scratch();
    detail::CollectCameras(engine, s.cameras);
    // The list has already been cleared, so without a camera it stays empty and submitting it just
    // begins and ends a frame.
    if (s.cameras.empty()) return;

    s.candidates.clear();
    // Tests and values that do not depend on the camera are settled here once, so the loop below
    // can reuse them for each view.
    for (Renderer* r : detail::RendererRegistry()) {
        if (!detail::LiveIn(*r, engine) || !r->isActiveAndEnabled() || !r->hasContent()) continue;
        const Bounds box = r->bounds();
        // A NaN or infinite box cannot be culled or sorted meaningfully, so its renderer is left
        // out for every camera.
        if (!box.IsFinite()) continue;
        s.candidates.push_back({r, box, Layers::Mask(r->gameObject().layer()),
                                SortingLayers::IndexOf(r->sortingLayerName())});
    }

    for (const Camera* camera : s.cameras) {
        CameraView view = MakeView(*camera);
        const Frustum frustum(view.worldToClip);
        const uint32_t mask = camera->cullingMask();
        // Pass keeps a reference to view, so view has to outlive it. Orthographic cameras ignore
        // the depth argument; perspective ones are measured at depth 1 and divided by the real
        // depth later.
        const Pass pass{view, view.orthographic,
                        view.orthographic ? camera->PixelsPerUnit(0) : camera->PixelsPerUnit(1)};
        s.entries.clear();
        for (const Candidate& c : s.candidates) {
            // The cheap layer test comes first and spares hidden layers the frustum test. No
            // records are made for a renderer that fails either.
            if (!(mask & c.layerBit) || !frustum.Intersects(c.box)) continue;
            s.parts.clear();
            if (const FigureModel* figure = FigureOf(*c.renderer))
                AddFigure(static_cast<const SkinnedMeshRenderer&>(*c.renderer), *figure, pass, out,
                          s.placed, s.parts);
            else
                s.parts.push_back(Add(*c.renderer, pass, out));
            // Far-flung coordinates can overflow into a NaN depth; mixed with numbers it would
            // break the sort's ordering.
            float depth = pass.Depth(c.box.center);
            if (std::isnan(depth)) depth = 0;
            for (const DrawItem& item : s.parts)
                s.entries.push_back(
                    {c.band, c.renderer->sortingOrder(), depth, c.renderer->sequence(), item});
        }
        // Sorting layer outranks order, and order outranks depth, so an item of order 1 is drawn
        // after one of order 0 even when it is farther away. Sequence settles ties, so renderers
        // at equal depth do not swap places between frames.
        std::sort(s.entries.begin(), s.entries.end(), [](const SortEntry& a, const SortEntry& b) {
            if (a.band != b.band) return a.band < b.band;
            if (a.order != b.order) return a.order < b.order;
            if (a.depth != b.depth) return a.depth > b.depth;  // far first
            return a.sequence < b.sequence;
        });
        // Marks this camera's run in the shared item array: if the first camera adds 3 items, it
        // owns 0 to 2 and the next one starts at 3.
        view.firstItem = static_cast<uint32_t>(out.items.size());
        for (const SortEntry& e : s.entries) out.items.push_back(e.item);
        view.itemCount = static_cast<uint32_t>(s.entries.size());
        out.cameras.push_back(view);
    }
}

// Builds into a new list; a caller that draws each frame can pass the same list to the other
// overload instead.
DrawList BuildDrawList(Engine& engine) {
    DrawList list;
    BuildDrawList(engine, list);
    return list;
}

void Submit(const DrawList& list, RenderBackend& backend, const Color& clear) {
    backend.BeginFrame(clear);
    for (const CameraView& view : list.cameras) {
        backend.BeginCamera(view);
        // Items are already in drawing order, so they are handed over as they stand, with nothing
        // regrouped by kind.
        for (uint32_t i = view.firstItem; i < view.firstItem + view.itemCount; ++i) {
            const DrawItem& item = list.items[i];
            switch (item.kind) {
                case DrawKind::Sprite:
                    backend.DrawSprite(list.sprites[item.index]);
                    break;
                case DrawKind::Mesh:
                    backend.DrawMesh(list.meshes[item.index]);
                    break;
                case DrawKind::Trail: {
                    const TrailDraw& t = list.trails[item.index];
                    // The span points into the list's own vertices, so it is good only while the
                    // list is left unchanged.
                    backend.DrawTrail(
                        std::span<const TrailVertex>(list.trailVertices).subspan(t.first, t.count));
                    break;
                }
                case DrawKind::Particles: {
                    const ParticlesDraw& p = list.particleSystems[item.index];
                    backend.DrawParticles(std::span<const ParticleVertex>(list.particleVertices)
                                              .subspan(p.first, p.count));
                    break;
                }
            }
        }
    }
    backend.EndFrame();
}

}  // namespace engine
