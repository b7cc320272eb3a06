// PngFile: writes a surface as a PNG file. The picture is encoded in memory first and then
// written with every step checked (open, write, close), because SDL_image's own file writer
// drops the error of the final flush: on a full disk it reported a truncated file as written.
#pragma once

#include <SDL.h>

#include <filesystem>

namespace engine::draw {

// False, with an error line saying why (no frame, no such folder, the system's reason for a
// failed open, write or close), when the file was not written whole. A partly written regular
// file is removed, so a failure never leaves a truncated picture behind.
bool WritePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine::draw
