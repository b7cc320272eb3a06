// ClearViewer: on the camera — the building its forward ray meets (the ground's layer left out)
// fades to see-through; it gets its own colour back once the ray leaves it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

class ClearViewer : public engine::Component {
public:
    static constexpr float kFadedAlpha = 0.1f;
    int ignoredLayer = 8;

    void FixedUpdate() override;
    // The building faded now, or null.
    engine::GameObject* faded() const { return faded_.get(); }

private:
    void Restore();
    // A building is its walls and its roof: every piece fades, and each gets its own look back.
    struct Piece {
        engine::Ref<engine::MeshRenderer> renderer;
        engine::Color colour;
        bool transparent = false;
    };
    engine::Ref<engine::GameObject> faded_;
    std::vector<Piece> pieces_;
};
