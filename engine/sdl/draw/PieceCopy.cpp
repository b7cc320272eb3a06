#include "engine/sdl/draw/PieceCopy.h"

#include <algorithm>
#include <cmath>

namespace engine::draw {

void CopyPiece(SDL_Renderer* renderer, const CopySource& s, const Piece& piece,
               const ScreenSpace& screen) {
    const float w = s.texturePixels.x, h = s.texturePixels.y;
    // Texture rows run from the top.
    const int x0 = static_cast<int>(std::lround(piece.picture.x * w));
    const int x1 = static_cast<int>(std::lround(piece.picture.xMax() * w));
    const int y0 = static_cast<int>(std::lround((1 - piece.picture.yMax()) * h));
    const int y1 = static_cast<int>(std::lround((1 - piece.picture.y) * h));
    const SDL_Rect src{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
    // Whole-pixel edges rounded the same way on both sides of a seam, so neighbouring pieces
    // neither overlap (a doubled, lighter line) nor leave a gap.
    const SDL_FRect f = screen.FRect(piece.screen);
    const int left = static_cast<int>(std::lround(f.x)),
              right = static_cast<int>(std::lround(f.x + f.w));
    const int top = static_cast<int>(std::lround(f.y)),
              bottom = static_cast<int>(std::lround(f.y + f.h));
    if (right <= left || bottom <= top) return;
    const SDL_Rect dst{left, top, right - left, bottom - top};
    SDL_RenderCopy(renderer, s.texture, &src, &dst);
}

void CopySliced(SDL_Renderer* renderer, const CopySource& s, const Borders& borders,
                const Rect& rect, const ScreenSpace& screen) {
    std::array<Piece, 9> pieces;
    const int n = SlicedPieces(rect, s.picturePixels.x, s.picturePixels.y, borders, pieces);
    for (int i = 0; i < n; ++i) CopyPiece(renderer, s, pieces[i], screen);
}

}  // namespace engine::draw
