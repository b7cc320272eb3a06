/*
 * Flattens the canvas trees into one list in draw order. VisitUi sorts the root canvases and Walk
 * goes down each, narrowing the visible rect at every mask. CollectUi hangs on that walk and turns
 * each object's enabled graphics into elements with their fade, rect and turn worked out.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

using Visitor = std::function<void(GameObject&, const std::optional<Rect>&)>;

void Walk(GameObject& object, std::optional<Rect> clip, const Visitor& visit) {
    // Returning here or at a disabled canvas drops the object and everything below it.
    if (!object.activeInHierarchy()) return;
    for (const Canvas* canvas : object.GetComponents<Canvas>())
        if (!canvas->enabled()) return;
    // Visited before its own masks are applied, so a mask clips its children but not its own
    // object.
    visit(object, clip);
    // Nested masks intersect: 0 to 100 inside 50 to 150 leaves 50 to 100. clip is a by-value copy,
    // so siblings of this object keep the wider rect.
    for (const Mask* mask : object.GetComponents<Mask>())
        if (mask->enabled()) clip = clip ? clip->Intersect(mask->ClipRect()) : mask->ClipRect();
    for (Transform* child : object.transform().children()) Walk(child->gameObject(), clip, visit);
}

}  // namespace

void VisitUi(const Engine& engine, const Visitor& visit) {
    std::vector<Canvas*> roots;
    detail::CollectRootCanvases(engine, roots);
    // The stable sort keeps canvases of equal sortingOrder in the order they were collected.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* canvas : roots) Walk(canvas->gameObject(), std::nullopt, visit);
}

bool UiElement::Covers(Vector2 screen) const {
    return screenRect.ContainsTurned(screen, angle, pivot);
}

std::vector<UiElement> CollectUi(const Engine& engine) {
    std::vector<UiElement> out;
    VisitUi(engine, [&](GameObject& object, const std::optional<Rect>& clip) {
        const auto graphics = object.GetComponents<Graphic>();
        if (graphics.empty()) return;
        const FadeGroup::Effect group = FadeGroup::At(object);
        const RectTransform& rt = RectTransform::Of(object);
        const Rect rect = rt.ScreenRect();
        const float angle = rt.ScreenAngle();
        for (Graphic* g : graphics) {
            if (!g->enabled()) continue;
            // Alphas multiply: 0.5 under a group at 0.5 gives 0.25. An element at 0 is still
            // listed.
            out.push_back({g, rect, clip, g->color.a * group.alpha, group.interactable,
                           g->raycastTarget && group.blocksRaycasts, angle, rt.ScreenPivot()});
        }
    });
    return out;
}

}  // namespace engine
