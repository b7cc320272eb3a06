// FigureModel: a character made of primitive parts hung on a small tree of bones, registered by
// name for SkinnedMeshRenderer to draw. The renderer keeps a turn per bone (its pose, set by
// AnimationClips); drawing carries each part through its bone chain, and a part that takes the
// renderer's material wears it while the others keep their own colour.
//
//   FigureModel m;
//   const int hip = m.AddBone("Hip", -1, {0.12f, 0.56f, 0});
//   m.parts.push_back({.bone = hip, .mesh = PrimitiveType::Box, .position = {0, -0.28f, 0},
//                      .scale = {0.15f, 0.56f, 0.18f}});
//   FigureModels::Register("crowd/follower", std::move(m));
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/PrimitiveMesh.h"

#include <glm/mat4x4.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FigureBone {
    std::string name;
    int parent = -1;      // an earlier bone, or -1 for one hung on the figure's origin
    Vector3 position{0};  // where it is fixed on its parent (figure units)
};

struct FigurePart {
    int bone = -1;  // -1: the figure's origin
    PrimitiveType mesh = PrimitiveType::Box;
    Vector3 position{0};  // the primitive's centre on its bone
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    bool usesMaterial = true;    // wears the renderer's material
    Color color = Color::white;  // otherwise drawn in this colour
};

// Each bone's and each part's figure-space matrix for one pose; kept by the caller so a figure
// posed every frame allocates nothing.
struct FigurePlacement {
    std::vector<glm::mat4> bones;
    std::vector<glm::mat4> parts;
};

struct FigureModel {
    std::vector<FigureBone> bones;  // parents before children
    std::vector<FigurePart> parts;

    // Adds a bone and returns its index; a parent that is not an earlier bone hangs it on the
    // origin.
    int AddBone(std::string name, int parent, Vector3 position);
    // -1 when there is no bone of that name.
    int BoneIndex(std::string_view name) const;
    // The box round every part at rest, in figure units (the poses stay near it: give the
    // parts that swing room with `Expand`).
    Bounds RestBounds() const;
    // Each part's figure-space matrix for the bones turned by `pose` (one turn per bone; a
    // missing or short pose leaves the rest at rest), in `out.parts`.
    void Place(std::span<const Quaternion> pose, FigurePlacement& out) const;

private:
    friend class FigureModels;
    // Works out each part's matrix on its bone, which no pose changes; Register does it once.
    // A model never registered works them out at every Place.
    void Settle();
    glm::mat4 OnBone(size_t part) const;

    // Each part's matrix on its bone, once settled. A copy starts without them: a copy may be
    // edited, and must not draw its parts where the original's were.
    struct Settled {
        std::vector<glm::mat4> onBone;
        Settled() = default;
        Settled(const Settled&) {}
        Settled& operator=(const Settled&) {
            onBone.clear();
            return *this;
        }
        Settled(Settled&&) = default;
        Settled& operator=(Settled&&) = default;
        ~Settled() = default;
    } settled_;
};

// The registry of figures, by name. Register before the scenes that use a figure load; a name
// registered again replaces the figure in place.
class FigureModels {
public:
    FigureModels() = delete;
    static void Register(std::string name, FigureModel model);
    // Null when no figure has that name.
    static const FigureModel* Find(std::string_view name);
};

}  // namespace engine
