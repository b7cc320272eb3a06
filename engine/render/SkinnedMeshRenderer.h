// SkinnedMeshRenderer: a mesh renderer that draws a named figure model (FigureModel) posed by
// the turn of each of its bones, where a plain one draws its primitive. Its bounds are the
// figure's. A model name no figure is registered under draws the primitive, as a plain mesh.
#pragma once

#include "engine/render/FigureModel.h"
#include "engine/render/MeshRenderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::string_view model() const override { return model_; }
    // Names the figure (looked up now; every bone back at rest).
    void setModel(std::string name);
    // The figure drawn, or null when the name is none registered.
    const FigureModel* figure() const override { return figure_; }

    // Turns a bone from its rest (in its parent's space). An unknown bone is logged once and
    // changes nothing; the index form is for clips that pose every frame.
    bool SetBoneRotation(std::string_view bone, const Quaternion& turn);
    void SetBoneRotation(int bone, const Quaternion& turn);
    // One turn per bone of the figure.
    const std::vector<Quaternion>& pose() const { return pose_; }

    Bounds bounds() const override;

private:
    std::string model_;
    const FigureModel* figure_ = nullptr;
    Bounds rest_;  // the figure's box at rest, grown for the poses
    std::vector<Quaternion> pose_;
    bool warned_ = false;
};

}  // namespace engine
