// PNG files of pictures, for looking at them: tests and tools write what they paint. libpng
// encodes them; the only file that includes it.
#pragma once

#include "engine/art/Picture.h"

#include <filesystem>

namespace engine::art {

// An RGBA PNG of the picture (straight alpha, rows from the top). False, with an error line
// saying why, when the picture has no pixels or the file cannot be written.
bool SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace engine::art
