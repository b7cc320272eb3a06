// ShapeTextures: the two white shapes the drawer makes itself and tints per draw — a soft round
// dot for particles, and a rounded box that stands in for a picture the art registry lacks.
#pragma once

#include "engine/art/Art.h"
#include "engine/sdl/draw/ImageGeometry.h"
#include "engine/sdl/draw/PictureTextures.h"
#include "engine/sdl/draw/SdlHandles.h"

namespace engine::draw {

class ShapeTextures {
public:
    // The rounded box is drawn nine-sliced with these borders (screen pixels), so its corners
    // stay round whatever the shape of the rect.
    static constexpr Borders kRoundedBoxBorders{28, 28, 28, 28};

    explicit ShapeTextures(SDL_Renderer* renderer);

    // Null (logged once at construction) when SDL refused the texture.
    SDL_Texture* softDot() const { return softDot_.get(); }
    // The soft dot's pixels, as its texture holds them, for writing it into a surface directly.
    const art::PictureRef& softDotPixels() const { return softDotPixels_; }
    // The stand-in for a missing picture: drawn nine-sliced with kRoundedBoxBorders.
    PictureTexture roundedBox() const;

private:
    art::PictureRef softDotPixels_;
    TexturePtr softDot_;
    TexturePtr roundedBox_;
};

}  // namespace engine::draw
