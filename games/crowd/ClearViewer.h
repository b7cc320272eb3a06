// ClearViewer: on the camera — the building its forward ray meets (the ground's layer left out)
// fades to see-through; it gets its own colour back once the ray leaves it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

class ClearViewer : public engine::Component {
public:
    static constexpr float kFadedAlpha = 0.1f;
    int ignoredLayer = 8;

    void FixedUpdate() override;
    // The building faded now, or null.
    engine::MeshRenderer* faded() const { return faded_.get(); }

private:
    void Restore();
    engine::Ref<engine::MeshRenderer> faded_;
    engine::Color colour_;  // the faded building's own colour
    bool transparent_ = false;
};
