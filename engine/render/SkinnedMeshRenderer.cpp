/*
 * Binds a renderer to a named figure and holds one rotation per bone. setModel resets the pose and
 * computes a padded rest box, which bounds() then carries into the world without looking at the
 * current pose.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
// A limb swung about its bone stays within this share of the figure's size beyond its rest box.
constexpr float kPoseRoom = 0.25f;
}  // namespace

void SkinnedMeshRenderer::setModel(std::string name) {
    model_ = std::move(name);
    figure_ = FigureModels::Find(model_);
    pose_.assign(figure_ ? figure_->bones.size() : 0, Quaternion(1, 0, 0, 0));
    if (figure_) {
        // The largest side sets the padding on all axes, so a thin figure still has room for a
        // swung limb: 1 × 2 × 0.5 gives 0.25 × 2 = 0.5.
        rest_ = figure_->RestBounds();
        const Vector3 size = rest_.size();
        rest_.Expand(kPoseRoom * std::max({size.x, size.y, size.z}));
    }
}

bool SkinnedMeshRenderer::SetBoneRotation(std::string_view bone, const Quaternion& turn) {
    const int index = figure_ ? figure_->BoneIndex(bone) : -1;
    if (index < 0) {
        if (!warned_)
            log::Warn("SkinnedMeshRenderer on '{}': the figure '{}' has no bone '{}'", name(),
                      model_, bone);
        warned_ = true;
        return false;
    }
    SetBoneRotation(index, turn);
    return true;
}

// An index outside the pose is ignored without a log, as is any index while no figure is set,
// because pose_ is then empty.
void SkinnedMeshRenderer::SetBoneRotation(int bone, const Quaternion& turn) {
    if (bone >= 0 && static_cast<size_t>(bone) < pose_.size())
        pose_[static_cast<size_t>(bone)] = turn;
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!figure_) return MeshRenderer::bounds();
    return Bounds::Transformed(transform().localToWorldMatrix(), rest_);
}

}  // namespace engine
