// SkinnedMeshRenderer: a mesh renderer that draws a named figure model (a posed character)
// where a plain one draws its primitive; the primitive still gives its bounds.
#pragma once

#include "engine/render/MeshRenderer.h"

#include <string>

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::string_view model() const override { return model_; }
    void setModel(std::string name) { model_ = std::move(name); }

private:
    std::string model_;
};

}  // namespace engine
