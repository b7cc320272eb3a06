// PieceCopy: parts of a texture copied onto the screen — one piece, or a whole rect
// nine-sliced — tinted by whatever colour mod the texture carries.
#pragma once

#include "engine/sdl/draw/ImageGeometry.h"
#include "engine/sdl/draw/PictureTextures.h"
#include "engine/sdl/draw/ScreenSpace.h"

#include <optional>

namespace engine::draw {

// A texture and the two sizes it is known by: its own pixels, which source rects count in,
// and the picture's canvas size, which borders count in (the texture has fewer pixels when
// the picture is shown smaller).
struct CopySource {
    SDL_Texture* texture = nullptr;
    Vector2 texturePixels{0};
    Vector2 picturePixels{0};

    // The drawer's own shapes have no canvas size: their texture is their picture.
    static CopySource Of(const PictureTexture& p) {
        const Vector2 texture(static_cast<float>(p.width), static_cast<float>(p.height));
        return {p.texture, texture,
                p.canvasWidth > 0
                    ? Vector2(static_cast<float>(p.canvasWidth), static_cast<float>(p.canvasHeight))
                    : texture};
    }
};

// Where CopyPiece copies a piece from and to: the texture's pixels, and the destination in
// SDL's screen with its edges on whole output pixels (`sx`, `sy` output pixels per unit).
// Nothing when the piece covers no output pixel.
struct PiecePlace {
    SDL_Rect source;
    SDL_FRect destination;
};
std::optional<PiecePlace> PlacePiece(const CopySource& source, const Piece& piece,
                                     const ScreenSpace& screen, float sx, float sy);

void CopyPiece(SDL_Renderer* renderer, const CopySource& source, const Piece& piece,
               const ScreenSpace& screen);
void CopySliced(SDL_Renderer* renderer, const CopySource& source, const Borders& borders,
                const Rect& rect, const ScreenSpace& screen);

}  // namespace engine::draw
