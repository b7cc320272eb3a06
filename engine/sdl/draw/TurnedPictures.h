// TurnedPictures: pictures turned or slanted on the screen, for the software renderer. SDL maps a
// picture onto triangles there through a generic per-pixel path (a blended, tinted one: about
// fifteen nanoseconds a pixel, most of a frame with a turning wheel or disc); here the picture
// is mapped onto its parallelogram on the CPU, pixel centre by pixel centre, into a streaming
// texture that is then copied plainly. Nearest texel, as SDL's own mapping.
#pragma once

#include "engine/art/Picture.h"
#include "engine/core/Math.h"
#include "engine/sdl/draw/ScreenSpace.h"
#include "engine/sdl/draw/SdlHandles.h"
#include "engine/sdl/draw/SurfacePixels.h"

#include <array>
#include <vector>

namespace engine::draw {

class TurnedPictures {
public:
    // `target`, when not empty, is the surface the renderer draws into: a picture is then
    // blended straight into it where that lands as the copy would.
    explicit TurnedPictures(SDL_Renderer* renderer, SurfacePixels target = {})
        : renderer_(renderer), target_(target) {}

    void SetTarget(SurfacePixels target) { target_ = target; }

    // A new frame: the textures of the last one may be written again.
    void BeginFrame() { used_ = 0; }

    // Draws `picture` with its bottom-left, bottom-right, top-right and top-left corners on
    // `corners` (screen pixels, a parallelogram), tinted by `tint`; `sx`, `sy` are output pixels
    // per screen pixel. False when it cannot (SDL refused a texture); nothing was drawn then.
    bool Draw(const art::Picture& picture, const std::array<Vector3, 4>& corners, const Color& tint,
              const ScreenSpace& screen, float sx, float sy);

private:
    struct Slot {
        TexturePtr texture;
        int width = 0, height = 0;
    };
    // A texture of at least w × h for the next picture of this frame.
    Slot* Take(int w, int h);

    SDL_Renderer* renderer_;
    SurfacePixels target_;
    std::vector<Slot> slots_;    // one per turned picture drawn in a frame, kept for the next
    std::vector<uint32_t> row_;  // one output row's texels, blended in at once
    size_t used_ = 0;
};

}  // namespace engine::draw
