// UiPainter: the UI on top of the cameras, element by element in CollectUi's order — images and
// texts in their colour times their control's tint times their alpha (fade groups included),
// clipped to their masks, and the blinking caret of the input field being edited.
#pragma once

#include "engine/sdl/draw/ImagePainter.h"
#include "engine/sdl/draw/TextPainter.h"
#include "engine/ui/UiTree.h"

#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::draw {

class UiPainter {
public:
    // Half a second on, half a second off, on the real clock.
    static constexpr double kCaretPeriod = 1.0;

    UiPainter(SDL_Renderer* renderer, ImagePainter& images, TextPainter& texts)
        : renderer_(renderer), images_(images), texts_(texts) {}

    // `scale` is output pixels per screen pixel.
    void Draw(const Engine& engine, const ScreenSpace& screen, float scale);

private:
    void Gather(const Engine& engine);
    Color TintOf(const Graphic* graphic) const;
    bool HasCaret(const Graphic* graphic) const;
    // False when the clip leaves nothing to draw.
    bool Clip(const std::optional<Rect>& clip, const ScreenSpace& screen);

    SDL_Renderer* renderer_;
    ImagePainter& images_;
    TextPainter& texts_;
    std::vector<std::pair<const Graphic*, Color>> tints_;  // this frame's, reused
    std::vector<const Graphic*> carets_;
    std::optional<SDL_Rect> clip_;  // the clip rect set on the renderer
};

}  // namespace engine::draw
