// PngImage: reads a PNG into straight-alpha 0xAARRGGBB pixels, for comparing frames with
// reference pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // row by row from the top
};

// The picture in `file`; none, with an error line saying why, when it cannot be read.
std::optional<PngImage> ReadPng(const std::filesystem::path& file);

}  // namespace engine
