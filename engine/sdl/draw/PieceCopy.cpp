#include "engine/sdl/draw/PieceCopy.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::draw {
namespace {

// How far past a whole output pixel a copy's edges are put. The renderer scales SDL's screen
// (the logical size) to its output, and the backends then read a rect differently: the software
// renderer truncates the scaled position and the scaled size each on its own, so two pieces
// meeting on a half output pixel leave a one-pixel gap between them; the accelerated ones fill
// the pixels whose centres the rect covers, so the same pieces meet cleanly. An edge an eighth
// of a pixel past output pixel n is read as n by both, well clear of the float error of
// dividing by the scale and multiplying by it again.
constexpr float kPastEdge = 0.125f;

// The output pixels whose centres lie in `v` onwards, with a centre on the edge itself counted
// in, as the accelerated renderers count a rect's left and top edges: so the software renderer's
// pieces land on the very pixels theirs do.
float FirstPixel(float v) {
    return std::ceil(v - 0.5f);
}

// The destination of a piece in SDL's screen with its edges on whole output pixels, so pieces
// that meet in the screen meet in the output, and no pixel is left out or covered twice.
// Nothing when the piece covers no output pixel.
std::optional<SDL_FRect> OnOutputPixels(const Rect& r, const ScreenSpace& screen, float sx,
                                        float sy) {
    // Each edge is snapped from the one value the neighbouring piece shares with it.
    const float left = FirstPixel(r.x * sx), right = FirstPixel(r.xMax() * sx);
    const float top = FirstPixel((screen.height() - r.yMax()) * sy);
    const float bottom = FirstPixel((screen.height() - r.y) * sy);
    if (!(right > left) || !(bottom > top)) return std::nullopt;
    return SDL_FRect{(left + kPastEdge) / sx, (top + kPastEdge) / sy,
                     (right - left + kPastEdge) / sx, (bottom - top + kPastEdge) / sy};
}

}  // namespace

std::optional<PiecePlace> PlacePiece(const CopySource& s, const Piece& piece,
                                     const ScreenSpace& screen, float sx, float sy) {
    if (!(sx > 0) || !(sy > 0)) return std::nullopt;
    const auto dst = OnOutputPixels(piece.screen, screen, sx, sy);
    if (!dst) return std::nullopt;
    const float w = s.texturePixels.x, h = s.texturePixels.y;
    // Texture rows run from the top.
    const int x0 = static_cast<int>(std::lround(piece.picture.x * w));
    const int x1 = static_cast<int>(std::lround(piece.picture.xMax() * w));
    const int y0 = static_cast<int>(std::lround((1 - piece.picture.yMax()) * h));
    const int y1 = static_cast<int>(std::lround((1 - piece.picture.y) * h));
    return PiecePlace{{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)}, *dst};
}

void CopyPiece(SDL_Renderer* renderer, const CopySource& s, const Piece& piece,
               const ScreenSpace& screen) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (const auto place = PlacePiece(s, piece, screen, sx, sy))
        SDL_RenderCopyF(renderer, s.texture, &place->source, &place->destination);
}

void CopySliced(SDL_Renderer* renderer, const CopySource& s, const Borders& borders,
                const Rect& rect, const ScreenSpace& screen) {
    std::array<Piece, 9> pieces;
    const int n = SlicedPieces(rect, s.picturePixels.x, s.picturePixels.y, borders, pieces);
    for (int i = 0; i < n; ++i) CopyPiece(renderer, s, pieces[i], screen);
}

}  // namespace engine::draw
