/*
 * Paints one frame of UI: Draw gathers the enabled selectables' tints and the focused fields'
 * texts, then goes through CollectUi's elements in order, handing images to images_ and texts to
 * texts_. Gather must run before TintOf and HasCaret, which search the lists it fills. clip_
 * mirrors the renderer's clip rectangle, so Clip can avoid setting the same one again.
 */
#include "engine/sdl/draw/UiPainter.h"

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine::draw {

void UiPainter::Gather(const Engine& engine) {
    tints_.clear();
    carets_.clear();
    for (const Selectable* s : engine.FindObjectsOfType<Selectable>()) {
        if (!s->enabled()) continue;
        if (const Graphic* g = s->targetGraphic.get()) tints_.emplace_back(g, s->tint());
        if (const auto* field = dynamic_cast<const InputField*>(s); field && field->isFocused())
            if (const Graphic* t = field->textComponent.get()) carets_.push_back(t);
    }
}

Color UiPainter::TintOf(const Graphic* graphic) const {
    Color tint = Color::white;
    // Selectables sharing a target multiply: reds of 0.5 and 0.5 give 0.25. An untargeted graphic
    // stays white, leaving its colour unchanged.
    for (const auto& [g, c] : tints_)
        if (g == graphic) tint = tint * c;
    return tint;
}

bool UiPainter::HasCaret(const Graphic* graphic) const {
    return std::find(carets_.begin(), carets_.end(), graphic) != carets_.end();
}

bool UiPainter::Clip(const std::optional<Rect>& clip, const ScreenSpace& screen) {
    if (!clip) {
        if (clip_) SDL_RenderSetClipRect(renderer_, nullptr);
        clip_.reset();
        return true;
    }
    // An empty clip hides the element, so the caller skips it and the renderer's clip stays as it
    // was; no clip at all means unrestricted.
    if (clip->empty()) return false;
    const SDL_Rect r = screen.ClipRect(*clip);
    if (!clip_ || !SDL_RectEquals(&*clip_, &r)) SDL_RenderSetClipRect(renderer_, &r);
    clip_ = r;
    return true;
}

void UiPainter::Draw(const Engine& engine, const ScreenSpace& screen, float scale) {
    Gather(engine);
    images_.BeginFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Reset together with the renderer's clip, or Clip could skip a call that is needed.
    clip_.reset();
    const bool caretOn = std::fmod(engine.time().unscaledTime, kCaretPeriod) < kCaretPeriod / 2;

    for (const UiElement& e : CollectUi(engine)) {
        const Graphic* g = e.graphic;
        const Color tint = TintOf(g);
        const Color color{g->color.r * tint.r, g->color.g * tint.g, g->color.b * tint.b,
                          e.alpha * tint.a};
        const bool caret = caretOn && HasCaret(g);
        // The negated test also skips a NaN alpha. An empty rectangle still passes while its caret
        // is showing.
        if (!(color.a > 0) || (e.screenRect.empty() && !caret)) continue;
        if (!Clip(e.clip, screen)) continue;

        if (const auto* image = dynamic_cast<const Image*>(g)) {
            if (e.angle != 0)
                images_.DrawTurned(*image, e.screenRect, e.angle, e.pivot, color, screen);
            else
                images_.Draw(*image, e.screenRect, color, screen);
        } else if (const auto* text = dynamic_cast<const Text*>(g)) {
            const Rect end = texts_.Draw(*text, e.screenRect, color, screen, scale);
            if (caret) {
                const SDL_Color c = ToSdl(color);
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                const SDL_FRect bar = screen.FRect(end);
                SDL_RenderFillRectF(renderer_, &bar);
            }
        }
    }
    // Leaves no UI clip behind for later drawing.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
}

}  // namespace engine::draw
