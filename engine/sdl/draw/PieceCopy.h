// PieceCopy: parts of a texture copied onto the screen — one piece, or a whole rect
// nine-sliced — tinted by whatever colour mod the texture carries.
#pragma once

#include "engine/sdl/draw/ImageGeometry.h"
#include "engine/sdl/draw/ScreenSpace.h"

namespace engine::draw {

// `width` × `height` are the texture's pixels.
void CopyPiece(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height,
               const Piece& piece, const ScreenSpace& screen);
void CopySliced(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height,
                const Borders& borders, const Rect& rect, const ScreenSpace& screen);

}  // namespace engine::draw
