// The Detour objects behind a NavMesh (private to the module).
#pragma once

#include "engine/nav/NavMesh.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine {

struct DetourDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

// Poly flag every walkable polygon gets (Detour starts them at 0, which no filter includes).
inline constexpr unsigned short kWalkFlag = 1;
// The crowd's avoidance settings slots: High is Detour's default sampling (slot 0).
inline constexpr unsigned char kAvoidHigh = 0;
inline constexpr unsigned char kAvoidMedium = 1;
inline constexpr unsigned char kAvoidLow = 2;

struct NavMesh::Internals {
    std::unique_ptr<dtNavMesh, DetourDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> query;
    std::unique_ptr<dtCrowd, DetourDeleter> crowd;
    dtQueryFilter filter;
    float agentRadius = 0.5f;
};

}  // namespace engine
