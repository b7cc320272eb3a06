// PngFile: writes a surface as a PNG, checking first what would make SDL_image fail with a
// vaguer message (a folder that does not exist).
#pragma once

#include <SDL.h>

#include <filesystem>

namespace engine::draw {

bool WritePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine::draw
