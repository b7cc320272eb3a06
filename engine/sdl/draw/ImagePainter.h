// ImagePainter: one UI Image on the screen — its picture whole, nine-sliced or partly filled
// (bars and radial pies), aspect kept when asked, tinted by the colour it is given. An image
// without a picture is a plain rect of its colour; one whose picture is missing a rounded box.
#pragma once

#include "engine/sdl/draw/ImageGeometry.h"
#include "engine/sdl/draw/PictureTextures.h"
#include "engine/sdl/draw/PieceCopy.h"
#include "engine/sdl/draw/ScreenSpace.h"
#include "engine/sdl/draw/ShapeTextures.h"
#include "engine/sdl/draw/SurfacePixels.h"
#include "engine/sdl/draw/SurfaceStretch.h"
#include "engine/sdl/draw/TurnedPictures.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::draw {

class ImagePainter {
public:
    // `target`, when not empty, is the surface a software `renderer` draws into: blended fills
    // and pictures copied unscaled are then written into it directly.
    ImagePainter(SDL_Renderer* renderer, PictureTextures& pictures, const ShapeTextures& shapes,
                 SurfacePixels target = {});

    void SetTarget(SurfacePixels target) {
        target_ = target;
        turned_.SetTarget(target);
    }
    // A new frame: the turned pictures' textures of the last one may be written again, and the
    // pieces it did not stretch are let go.
    void BeginFrame() {
        turned_.BeginFrame();
        stretched_.BeginFrame();
    }

    void Draw(const Image& image, const Rect& rect, const Color& color, const ScreenSpace& screen);
    // The image turned by `degrees` (counter-clockwise) round `pivot`: its whole picture (or its
    // colour) mapped onto the turned rect; on the software renderer a picture whose texture
    // holds its painted pixels is mapped on the CPU (TurnedPictures), as a turned sprite is.
    void DrawTurned(const Image& image, const Rect& rect, float degrees, Vector2 pivot,
                    const Color& color, const ScreenSpace& screen);

private:
    void DrawPlain(const Image& image, const Rect& rect, const Color& color,
                   const ScreenSpace& screen);
    void Fill(const Rect& rect, const Color& color, const ScreenSpace& screen);
    // A radial fill as a fan; a null texture fills it with the colour.
    void Pie(SDL_Texture* texture, const Image& image, const Rect& rect, const Color& color,
             const ScreenSpace& screen);

    // The image's pieces written into the target where SDL would copy them unscaled, the rest
    // copied by SDL; false (nothing drawn) when the target or the picture's pixels are not at
    // hand.
    bool CopyDirectly(std::string_view sprite, const PictureTexture& picture,
                      const Borders& borders, const Rect& rect, const Color& color,
                      const ScreenSpace& screen);

    // The one colour of the picture of that name, if it is small and of one colour.
    std::optional<Color> Uniform(std::string_view name);

    SDL_Renderer* renderer_;
    PictureTextures& pictures_;
    const ShapeTextures& shapes_;
    SurfacePixels target_;
    bool software_ = false;  // SDL's software renderer, whose mapping onto triangles is slowest
    TurnedPictures turned_;
    StretchedPieces stretched_;     // stretched pieces, before they are blended into target_
    std::vector<Vector2> outline_;  // reused
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::optional<Color>, Hash, std::equal_to<>> uniform_;
    uint64_t changes_ = 0;  // art::Changes() when uniform_ was last right
};

}  // namespace engine::draw
