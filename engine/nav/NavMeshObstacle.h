// NavMeshObstacle: cuts its object's box (centre, size in object units) out of the navmesh at
// the next NavMesh::Build; agents keep their radius away from it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMeshObstacle : public Component {
public:
    Vector3 center{0};
    Vector3 size{1};
};

}  // namespace engine
