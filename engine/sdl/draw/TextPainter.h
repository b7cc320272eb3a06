// TextPainter: one UI Text on the screen — its lines (split at "\n") and the runs of one size
// on each (<size=N>), placed by the text's alignment in its rect, in the text's colour. Runs are
// rendered at the output's real pixel size, so text stays sharp in a small window.
#pragma once

#include "engine/sdl/draw/ScreenSpace.h"
#include "engine/sdl/draw/TextCache.h"
#include "engine/ui/Text.h"

namespace engine::draw {

class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontLibrary& fonts, TextCache& cache)
        : renderer_(renderer), fonts_(fonts), cache_(cache) {}

    // Draws the text; `scale` is output pixels per screen pixel. Returns where a caret after
    // the last character goes (a thin rect), for an input field being edited.
    Rect Draw(const Text& text, const Rect& rect, const Color& color, const ScreenSpace& screen,
              float scale);

private:
    int OutputPixels(int fontSize, float scale) const;
    float Ascent(int outputPixels, float scale);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextCache& cache_;
};

}  // namespace engine::draw
