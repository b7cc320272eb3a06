// MeshRenderer: draws a primitive shape with a material, scaled, turned and placed by the
// object's transform.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

struct FigureModel;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(RendererKind::Mesh) {}

    PrimitiveType mesh() const { return mesh_; }
    void setMesh(PrimitiveType type) {
        mesh_ = type;
        boundsKnown_ = false;
    }

    // The material this renderer shares with others; null draws plain white.
    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    // Also drops a copy made by material().
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the first call copies the shared one (or a default) and
    // puts the copy in its place, so changes touch no other renderer. Later calls return it.
    Material& material();

    bool castShadows() const { return castShadows_; }
    void setCastShadows(bool on) { castShadows_ = on; }

    // The unit primitive carried through the transform; worked out again only when the world
    // pose changed (the draw list asks every renderer every frame, most of them standing still).
    Bounds bounds() const override;

    // The figure model the drawer poses instead of the primitive; empty for plain meshes.
    virtual std::string_view model() const { return {}; }
    // The registered figure of that name, drawn instead of the primitive; null for plain meshes
    // (a virtual call: the draw list asks it of every mesh every pass).
    virtual const FigureModel* figure() const { return nullptr; }

private:
    PrimitiveType mesh_ = PrimitiveType::Box;
    std::shared_ptr<Material> shared_;
    bool ownsCopy_ = false;
    bool castShadows_ = true;
    mutable Bounds bounds_;
    mutable uint64_t boundsStamp_ = 0;  // the transform's worldStamp when bounds_ was made
    mutable bool boundsKnown_ = false;
};

}  // namespace engine
