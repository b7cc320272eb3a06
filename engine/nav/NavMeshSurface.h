// NavMeshSurface: marks its object's box (centre, size in object units) as walkable ground for
// the next NavMesh::Build. Its top face is what agents walk on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMeshSurface : public Component {
public:
    Vector3 center{0};
    Vector3 size{1};
};

}  // namespace engine
