// Screenshot: PNG files of drawn frames. The window saves what its renderer shows; Offscreen
// saves its surface through the same writer.
#pragma once

#include <filesystem>

struct SDL_Renderer;

namespace engine {

// Reads back the game area of `renderer` (the letterboxed screen, without the bars) and writes
// it as a PNG. Call it after Drawer::Draw and before SDL_RenderPresent, while the frame is
// still in the back buffer. False, with an error line saying why, when it cannot.
bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace engine
