// The UI as it is drawn this frame. Root canvases go by sortingOrder (ties by creation order),
// each tree depth first in hierarchy order, and what comes later lies on top. Drawing and hit
// tests both follow this order, so the element seen on top is the one that gets the hit.
#pragma once

#include "engine/ui/Rect.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Graphic;

// Calls `visit` for every active object under an enabled canvas, in draw order, with the screen
// rect its masks leave visible (none when no mask is above it).
void VisitUi(const Engine& engine,
             const std::function<void(GameObject& object, const std::optional<Rect>& clip)>& visit);

// One enabled graphic as drawn this frame. The pointer is valid until objects are destroyed.
struct UiElement {
    Graphic* graphic = nullptr;
    Rect screenRect;
    std::optional<Rect> clip;  // only this part is drawn and hit
    float alpha = 1;           // the graphic's alpha times its fade groups
    bool interactable = true;  // no fade group above forbids interaction
    // A hit can stop here: raycastTarget on, and every fade group above blocks raycasts.
    bool raycastable = true;
    // The element's turn about z round its pivot (degrees counter-clockwise); screenRect is the
    // unturned rect.
    float angle = 0;
    Vector2 pivot{0};

    bool Hit(Vector2 screen) const {
        return raycastable && Covers(screen) && (!clip || clip->Contains(screen));
    }
    // The point lies on the element as it is turned.
    bool Covers(Vector2 screen) const;
};

// Every enabled graphic in draw order.
std::vector<UiElement> CollectUi(const Engine& engine);

}  // namespace engine
