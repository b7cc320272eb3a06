// NavMesh::BuildFrom: the Recast pipeline from the scene's surfaces to a Detour mesh and crowd;
// a scene built again from the same inputs takes the last mesh's data as it was.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hash.h"
#include "engine/core/Log.h"
#include "engine/nav/NavInternals.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Bounds.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Recast objects come from its own allocator and need the matching free call. Held this way, they
// are released on every return from BuildMeshData.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastDeleter>;

// The top face of each surface's box, wound so that its normal points up (Recast walks only on
// triangles whose (v1 − v0) × (v2 − v0) points up).
void AddTopFace(const NavMeshSurface& s, std::vector<float>& verts, std::vector<int>& tris) {
    const glm::mat4 m = s.transform().localToWorldMatrix();
    // Without abs, a negative height would pick the bottom of the box as its top face.
    const Vector3 h = glm::abs(s.size) * 0.5f;
    Vector3 c[4];
    // In x and z, going round the face. With half extents of 1, the first two edges from corner 0
    // are (0, 0, 2) and (2, 0, 2), whose cross product is (0, 4, 0), pointing up.
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int i = 0; i < 4; ++i)
        c[i] = Vector3(
            m * glm::vec4(s.center + Vector3(corners[i][0] * h.x, h.y, corners[i][1] * h.z), 1));
    // A mirroring scale or a half turn about a level axis makes the normal point down; the second
    // index order then turns it up again.
    const bool up = glm::cross(c[1] - c[0], c[2] - c[0]).y >= 0;
    // Taken before the corners are appended, so the indices refer to this face: the second surface
    // starts at vertex 4.
    const int base = static_cast<int>(verts.size() / 3);
    for (const Vector3& v : c) verts.insert(verts.end(), {v.x, v.y, v.z});
    const int order[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
    for (int i : order[up ? 0 : 1]) tris.push_back(base + i);
}

// The Recast pipeline from the surfaces' triangles and the obstacles' boxes to Detour's mesh
// data (dtAlloc'd, for dtNavMesh to own); false with a log line when nothing walkable comes of it.
bool BuildMeshData(const std::string& sceneName, const NavMeshBuildSettings& st,
                   std::vector<float>& verts, std::vector<int>& tris,
                   const std::vector<Bounds>& holes, unsigned char*& data, int& size) {
    const int nv = static_cast<int>(verts.size() / 3), nt = static_cast<int>(tris.size() / 3);

    rcConfig cfg{};
    cfg.cs = st.cellSize;
    cfg.ch = st.cellSize * 0.5f;
    cfg.walkableSlopeAngle = st.agentSlope;
    // Recast wants these three in whole cells. Height and radius round up and climb rounds down,
    // which errs towards less walkable ground. The default settings give cells of 0.2 by 0.1 high,
    // so height 2 is 20 cells, climb 0.4 is 4, and radius 0.5 is 2.5, rounded up to 3, or 0.6
    // metres of clearance.
    cfg.walkableHeight = static_cast<int>(std::ceil(st.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(st.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(st.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    // The input is only flat faces, so a single level floor would have bounds of no height. The
    // margin gives it room below and headroom for an agent above.
    cfg.bmin[1] -= 1;
    cfg.bmax[1] += st.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    RcPtr<rcHeightfield> hf(rcAllocHeightfield());
    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    RcPtr<rcContourSet> cset(rcAllocContourSet());
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    // Zero is Recast's null area; the marking step changes only triangles within the slope limit.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    bool ok =
        hf && chf && cset && pmesh && dmesh &&
        rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    if (ok) {
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt,
                                areas.data());
        ok = rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *hf,
                                  cfg.walkableClimb);
    }
    if (ok) {
        // This filter can make low spans walkable again, so it runs before the two that rule spans
        // out by ledge and headroom.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
        ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf);
    }
    if (ok) {
        // Obstacles first, so that eroding by the agent radius keeps agents clear of them too.
        for (const Bounds& b : holes) {
            const Vector3 lo = b.min(), hi = b.max();
            // The box is aligned to the world axes, so a turned obstacle cuts out more than its
            // own outline: a 1 by 1 box turned by 45 degrees removes about 1.41 by 1.41.
            rcMarkBoxArea(&ctx, &lo.x, &hi.x, RC_NULL_AREA, *chf);
        }
        // Each step reads what the one before it left in the heightfield, contours or mesh, so the
        // order is fixed and the chain stops at the first failure. Regions in particular need the
        // distance field.
        ok = rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) &&
             rcBuildDistanceField(&ctx, *chf) &&
             rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
             rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
             rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
             rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                   cfg.detailSampleMaxError, *dmesh);
    }
    // The test of ok comes first because pmesh may be null after a failed allocation.
    if (!ok || pmesh->npolys == 0) {
        log::Warn("NavMesh: building scene '{}' gave no walkable polygons", sceneName);
        return false;
    }
    // The query's filter and the crowd's both include only kWalkFlag, so a polygon without it is
    // neither found nor crossed.
    for (int i = 0; i < pmesh->npolys; ++i)
        if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = kWalkFlag;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these three in metres, unlike the cell counts in cfg.
    params.walkableHeight = st.agentHeight;
    params.walkableRadius = st.agentRadius;
    params.walkableClimb = st.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        log::Warn("NavMesh: Detour refused the mesh of scene '{}'", sceneName);
        return false;
    }
    return true;
}

// The inputs of the last mesh built, and its data: a scene rebuilt unchanged (a restart) takes
// that copy instead of running Recast again.
struct KeptMesh {
    // Zero until the first build; non-empty data is what shows that a mesh is kept.
    uint64_t key = 0;
    std::vector<unsigned char> data;
};

// One copy for the whole process, whatever the scene. Building two different scenes in turn
// replaces it each time, so neither gains from it.
KeptMesh& Kept() {
    static KeptMesh kept;
    return kept;
}

// A hash of every input that shapes the mesh.
uint64_t InputKey(const std::vector<float>& verts, const std::vector<int>& tris,
                  const std::vector<Bounds>& holes, const NavMeshBuildSettings& st) {
    Fnv1a64 h;
    // The counts go in first so that the same run of numbers split differently between the lists
    // gives another key.
    for (size_t count : {verts.size(), tris.size(), holes.size()}) h.U64(count);
    for (float v : verts) h.Float(v);
    for (int t : tris) h.U32(static_cast<uint32_t>(t));
    for (const Bounds& b : holes)
        for (const Vector3& corner : {b.min(), b.max()})
            for (int axis = 0; axis < 3; ++axis) h.Float(corner[axis]);
    // maxAgents is left out because it sizes only the crowd, which is made anew on every build. A
    // new setting that changes the mesh must be added here, or a rebuild would return the old
    // shape.
    for (float f : {st.agentRadius, st.agentHeight, st.agentClimb, st.agentSlope, st.cellSize})
        h.Float(f);
    return h.value();
}

}  // namespace

// Collects the surfaces and obstacles in world space, gets mesh data from the kept copy or from
// Recast, and sets up the Detour objects in locals. The members are assigned only at the end, so a
// failure leaves the NavMesh as empty as Build made it.
bool NavMesh::BuildFrom(Scene& scene, const NavMeshBuildSettings& st) {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<Bounds> holes;
    for (GameObject* o : scene.engine().AllObjects()) {
        // AllObjects belongs to the engine, so objects of other scenes are passed over here.
        if (&o->scene() != &scene || !o->activeInHierarchy()) continue;
        for (NavMeshSurface* s : o->GetComponents<NavMeshSurface>())
            if (s->enabled()) AddTopFace(*s, verts, tris);
        for (NavMeshObstacle* h : o->GetComponents<NavMeshObstacle>())
            if (h->enabled())
                holes.push_back(Bounds::Transformed(h->transform().localToWorldMatrix(),
                                                    {h->center, glm::abs(h->size) * 0.5f}));
    }
    if (tris.empty()) {
        log::Warn("NavMesh: scene '{}' has no NavMeshSurface to build on", scene.name());
        return false;
    }
    const uint64_t key = InputKey(verts, tris, holes, st);
    KeptMesh& kept = Kept();
    unsigned char* data = nullptr;
    int size = 0;
    if (kept.key == key && !kept.data.empty()) {
        size = static_cast<int>(kept.data.size());
        // The mesh will free its buffer with Detour's allocator, so it gets a copy of its own and
        // the kept bytes remain for the next build.
        data = static_cast<unsigned char*>(dtAlloc(kept.data.size(), DT_ALLOC_PERM));
        if (!data) return false;
        std::memcpy(data, kept.data.data(), kept.data.size());
    } else {
        if (!BuildMeshData(scene.name(), st, verts, tris, holes, data, size)) return false;
        kept.key = key;
        // Copied before init, since Detour takes over the buffer there and writes its polygon
        // links into it.
        kept.data.assign(data, data + size);
    }
    std::unique_ptr<dtNavMesh, DetourDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // Only a successful init takes ownership of the data. From then on the mesh frees it, also
        // on the returns below.
        dtFree(data);
        return false;
    }
    // Declared after the mesh, so that an early return destroys the query and crowd before the
    // mesh they point to.
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> query(dtAllocNavMeshQuery());
    std::unique_ptr<dtCrowd, DetourDeleter> crowd(dtAllocCrowd());
    // The query may use up to 2048 search nodes. The crowd is told to expect agents of up to four
    // times the mesh's radius, 2 metres by default, and holds at least one agent even when
    // maxAgents is 0 or negative.
    if (!query || dtStatusFailed(query->init(mesh.get(), 2048)) || !crowd ||
        !crowd->init(std::max(1, st.maxAgents), st.agentRadius * 4, mesh.get()))
        return false;
    // The crowd plans with its own filters, apart from the one in Internals. Agents join with
    // filter type 0, so this is the one to set.
    crowd->getEditableFilter(0)->setIncludeFlags(kWalkFlag);
    // Fewer velocity samples than Detour's default (slot 0): fewer rings and refinement steps.
    for (auto [slot, depth] : {std::pair{kAvoidMedium, 2}, std::pair{kAvoidLow, 1}}) {
        // Starting from a copy of the High slot keeps its other values, so the slots differ in
        // sampling alone. Medium gets depth 2 and Low depth 1.
        dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(kAvoidHigh);
        p.adaptiveDivs = 5;
        p.adaptiveRings = 2;
        p.adaptiveDepth = static_cast<unsigned char>(depth);
        crowd->setObstacleAvoidanceParams(slot, &p);
    }
    // Moving the pointers leaves the objects where they are, so the query and crowd still point to
    // the right mesh.
    in_->mesh = std::move(mesh);
    in_->query = std::move(query);
    in_->crowd = std::move(crowd);
    in_->agentRadius = st.agentRadius;
    return true;
}

}  // namespace engine
