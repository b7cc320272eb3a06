/*
 * Answers from the same walk that gives the draw order, so results run from bottom to top. Buttons
 * are taken during the visit, texts from the collected graphics with their faded alpha. Neither
 * list looks at the mask clip, so an element wholly outside its mask is still returned.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine {

std::vector<Button*> ActiveButtons(const Engine& engine) {
    std::vector<Button*> out;
    VisitUi(engine, [&](GameObject& object, const std::optional<Rect>&) {
        for (Button* b : object.GetComponents<Button>())
            if (b->enabled()) out.push_back(b);
    });
    return out;
}

Vector2 ScreenCentre(const Component& component) {
    if (const auto* rt = component.gameObject().GetComponent<RectTransform>())
        return rt->ScreenRect().center();
    return Vector2(component.transform().position());
}

std::vector<const Text*> DrawnTexts(const Engine& engine) {
    std::vector<const Text*> out;
    for (const UiElement& e : CollectUi(engine))
        if (e.alpha > 0)
            if (const auto* text = dynamic_cast<const Text*>(e.graphic)) out.push_back(text);
    return out;
}

}  // namespace engine
