/*
 * Saves a renderer's frame by reading it back as a surface for the PNG writer; a failed read skips
 * the write.
 */
#include "engine/sdl/Screenshot.h"

#include "engine/sdl/draw/FrameCapture.h"
#include "engine/sdl/draw/PngFile.h"

#include <string>

namespace engine {

bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file) {
    const std::string what = "the frame for '" + file.string() + "'";
    draw::SurfacePtr frame = draw::ReadRendererFrame(renderer, what);
    return frame && draw::WritePng(frame.get(), file);
}

}  // namespace engine
