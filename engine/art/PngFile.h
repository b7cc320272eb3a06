// PNG files of pictures, for looking at them: tests and tools write what they paint. Plain C++
// with no compression ("stored" deflate blocks), so files are about as large as the pixels.
#pragma once

#include "engine/art/Picture.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::art {

// An RGBA PNG of the picture (straight alpha, rows from the top).
std::vector<uint8_t> EncodePng(const Picture& picture);
// Writes it; false (with an error line) when the file cannot be written.
bool SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace engine::art
