// ShapeTextures: the white shapes the drawer makes itself and tints per draw — a soft round dot
// for particles, a rounded box that stands in for a picture the art registry lacks, and a plain
// square for images without a picture.
#pragma once

#include "engine/sdl/draw/SdlHandles.h"

namespace engine::draw {

class ShapeTextures {
public:
    explicit ShapeTextures(SDL_Renderer* renderer);

    // Null (logged once at construction) when SDL refused the texture.
    SDL_Texture* softDot() const { return softDot_.get(); }
    SDL_Texture* roundedBox() const { return roundedBox_.get(); }
    SDL_Texture* plain() const { return plain_.get(); }

private:
    TexturePtr softDot_;
    TexturePtr roundedBox_;
    TexturePtr plain_;
};

}  // namespace engine::draw
