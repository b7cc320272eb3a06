/*
 * Follow compares the focused field with active_ and acts only when the two disagree, so SDL gets
 * one start and one stop per stretch of focus. The candidate area is set just before the start,
 * and the destructor ends a run still active.
 */
#include "engine/sdl/WindowTextInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>

namespace engine {
namespace {

const InputField* FocusedField(const EventSystem& events) {
    const GameObject* selected = events.currentSelectedGameObject();
    const InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    // Being selected is not enough: a selected field that is not focused counts as none, so the
    // letter keys stay keys.
    return field && field->isFocused() ? field : nullptr;
}

// Tells the input method where the field is (window points), so its candidates show beside it.
void PlaceCandidates(const InputField& field, SDL_Renderer* renderer, int canvasHeight) {
    const RectTransform* rt = field.gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->ScreenRect();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The canvas counts y upwards and SDL downwards, so yMax gives the top edge: on a 1920-high
    // canvas a field from y 100 to 180 spans 1740 to 1820 here.
    SDL_RenderLogicalToWindow(renderer, r.xMin(), static_cast<float>(canvasHeight) - r.yMax(), &x0,
                              &y0);
    SDL_RenderLogicalToWindow(renderer, r.xMax(), static_cast<float>(canvasHeight) - r.yMin(), &x1,
                              &y1);
    SDL_Rect area{x0, y0, x1 - x0, y1 - y0};
    SDL_SetTextInputRect(&area);
}

}  // namespace

WindowTextInput::~WindowTextInput() {
    if (active_) SDL_StopTextInput();
}

void WindowTextInput::Follow(const EventSystem& events, SDL_Renderer* renderer, int canvasHeight) {
    const InputField* field = FocusedField(events);
    if (field && !active_) {
        PlaceCandidates(*field, renderer, canvasHeight);
        SDL_StartTextInput();
        active_ = true;
    } else if (!field && active_) {
        SDL_StopTextInput();
        active_ = false;
    }
}

}  // namespace engine
