/*
 * Maps a primitive type to its local box, given as a centre and half sizes: the 2-tall capsule
 * gets 1 in y, the 10 × 10 plane 5.
 */
#include "engine/render/PrimitiveMesh.h"

namespace engine {

Bounds PrimitiveBounds(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
        case PrimitiveType::Sphere:
            return {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder:
            return {{0, 0, 0}, {0.5f, 1, 0.5f}};
        case PrimitiveType::Plane:
            return {{0, 0, 0}, {5, 0, 5}};
        case PrimitiveType::Quad:
            return {{0, 0, 0}, {0.5f, 0.5f, 0}};
    }
    return {};
}

}  // namespace engine
