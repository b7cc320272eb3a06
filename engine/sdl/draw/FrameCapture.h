// FrameCapture: the drawing backends' side of ShareScreen — the frame just drawn, read back and
// encoded as the PNG that a waiting share hands to the host (engine/runtime/ScreenCaptures.h).
#pragma once

#include "engine/host/SharedImage.h"
#include "engine/sdl/draw/SdlHandles.h"

#include <optional>
#include <string_view>

namespace engine::draw {

// The game area of `renderer` (the letterboxed screen without the bars) in output pixels, as
// an ARGB surface; null, with an error line naming `what`, when it cannot be read back. Call it
// after Drawer::Draw and before SDL_RenderPresent.
SurfacePtr ReadRendererFrame(SDL_Renderer* renderer, std::string_view what);

// `surface` as a PNG in memory; none, with an error line, when it cannot be encoded.
std::optional<SharedImage> EncodeSharedImage(SDL_Surface* surface);

}  // namespace engine::draw
