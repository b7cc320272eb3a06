// ImagePainter: one UI Image on the screen — its picture whole, nine-sliced or partly filled
// (bars and radial pies), aspect kept when asked, tinted by the colour it is given. An image
// without a picture is a plain rect of its colour; one whose picture is missing a rounded box.
#pragma once

#include "engine/sdl/draw/ImageGeometry.h"
#include "engine/sdl/draw/PictureTextures.h"
#include "engine/sdl/draw/PieceCopy.h"
#include "engine/sdl/draw/ScreenSpace.h"
#include "engine/sdl/draw/ShapeTextures.h"

#include <vector>

namespace engine::draw {

class ImagePainter {
public:
    ImagePainter(SDL_Renderer* renderer, PictureTextures& pictures, const ShapeTextures& shapes)
        : renderer_(renderer), pictures_(pictures), shapes_(shapes) {}

    void Draw(const Image& image, const Rect& rect, const Color& color, const ScreenSpace& screen);

private:
    void DrawPlain(const Image& image, const Rect& rect, const Color& color,
                   const ScreenSpace& screen);
    void Fill(const Rect& rect, const Color& color, const ScreenSpace& screen);
    // A radial fill as a fan; a null texture fills it with the colour.
    void Pie(SDL_Texture* texture, const Image& image, const Rect& rect, const Color& color,
             const ScreenSpace& screen);

    SDL_Renderer* renderer_;
    PictureTextures& pictures_;
    const ShapeTextures& shapes_;
    std::vector<Vector2> outline_;  // reused
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::draw
