/*
 * Turns figures made of bones and parts into matrices. Place walks the bones once, parents first,
 * then carries each part by its bone's matrix. Register works out the parts' fixed matrices and
 * stores the figure in one static registry, where Find looks it up by name.
 */
#include "engine/render/FigureModel.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <memory>

namespace engine {

namespace {
// Node-stable, so a renderer may keep a figure's address across later registrations.
std::map<std::string, std::unique_ptr<FigureModel>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<FigureModel>, std::less<>> figures;
    return figures;
}

glm::mat4 Trs(const Vector3& t, const Quaternion& r, const Vector3& s) {
    return glm::scale(glm::translate(glm::mat4(1), t) * glm::mat4_cast(r), s);
}
}  // namespace

int FigureModel::AddBone(std::string name, int parent, Vector3 position) {
    const int index = static_cast<int>(bones.size());
    // Place reads the parent's matrix while working out the child's, so a parent needs the smaller
    // index. With two bones present the new index is 2, and a parent of 2 or more becomes -1.
    if (parent >= index) parent = -1;
    bones.push_back({std::move(name), parent, position});
    return index;
}

int FigureModel::BoneIndex(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

Bounds FigureModel::RestBounds() const {
    FigurePlacement placed;
    Place({}, placed);
    Bounds box;
    // The first part replaces the default box instead of growing it, so that box's own position
    // does not count.
    bool first = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Bounds part = Bounds::Transformed(placed.parts[i], PrimitiveBounds(parts[i].mesh));
        if (first)
            box = part;
        else
            box.Encapsulate(part);
        first = false;
    }
    return box;
}

void FigureModel::Settle() {
    settled_.onBone.clear();
    for (const FigurePart& p : parts)
        settled_.onBone.push_back(Trs(p.position, p.rotation, p.scale));
}

glm::mat4 FigureModel::OnBone(size_t part) const {
    // Equal counts mean the parts were settled; an unregistered or copied model works the matrix
    // out here.
    if (settled_.onBone.size() == parts.size()) return settled_.onBone[part];
    const FigurePart& p = parts[part];
    return Trs(p.position, p.rotation, p.scale);
}

void FigureModel::Place(std::span<const Quaternion> pose, FigurePlacement& out) const {
    std::vector<glm::mat4>& bone = out.bones;
    bone.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const Quaternion turn = i < pose.size() ? pose[i] : Quaternion(1, 0, 0, 0);
        const glm::mat4 local = Trs(bones[i].position, turn, Vector3(1));
        bone[i] = bones[i].parent >= 0 ? bone[static_cast<size_t>(bones[i].parent)] * local : local;
    }
    out.parts.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        const int b = parts[i].bone;
        // An index outside the list hangs the part on the origin, as -1 does.
        const bool hung = b >= 0 && static_cast<size_t>(b) < bones.size();
        out.parts[i] = hung ? bone[static_cast<size_t>(b)] * OnBone(i) : OnBone(i);
    }
}

void FigureModels::Register(std::string name, FigureModel model) {
    // Must come before the moves below, which keep the settled matrices where a copy would drop
    // them.
    model.Settle();
    auto& figures = Registry();
    auto at = figures.find(name);
    // Assigning through the pointer keeps the address Find has already given out.
    if (at != figures.end())
        *at->second = std::move(model);
    else
        figures.emplace(std::move(name), std::make_unique<FigureModel>(std::move(model)));
}

const FigureModel* FigureModels::Find(std::string_view name) {
    auto& figures = Registry();
    auto at = figures.find(name);
    return at == figures.end() ? nullptr : at->second.get();
}

}  // namespace engine
