// Canvas: the root of a UI tree, a screen-space overlay covering the whole screen. Canvases draw
// (and take hits) by sortingOrder, lowest first; a disabled canvas hides its whole tree. A canvas
// below another canvas only takes part in its parent's order, and hides its subtree when disabled.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {

class Scene;

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    // Higher draws later, on top. Ties go by creation order.
    int sortingOrder = 0;

    // Makes a root object with a RectTransform and a Canvas, already covering the screen, so a
    // scene builder can place children by screen pixel at once.
    static Canvas& Create(Scene& scene, std::string name = "Canvas", int sortingOrder = 0);

    // No Canvas above it in the hierarchy.
    bool isRootCanvas() const;

    // A root canvas stretches over the whole screen with its Transform at the screen centre.
    void Awake() override;
    void OnEnable() override;

private:
    void CoverScreen();
};

}  // namespace engine
