/*
 * Gives a renderer its own material copy on demand and caches its world bounds until the transform
 * or mesh changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    // Must drop with the old pointer, or material() would hand out the newly shared one for
    // editing.
    ownsCopy_ = false;
}

Material& MeshRenderer::material() {
    if (!ownsCopy_) {
        auto copy = std::make_shared<Material>(shared_ ? *shared_ : Material{});
        copy->name += " (Instance)";
        shared_ = std::move(copy);
        ownsCopy_ = true;
    }
    return *shared_;
}

Bounds MeshRenderer::bounds() const {
    const uint64_t stamp = transform().worldStamp();
    if (!boundsKnown_ || stamp != boundsStamp_) {
        bounds_ = Bounds::Transformed(transform().localToWorldMatrix(), PrimitiveBounds(mesh_));
        boundsStamp_ = stamp;
        boundsKnown_ = true;
    }
    return bounds_;
}

}  // namespace engine
