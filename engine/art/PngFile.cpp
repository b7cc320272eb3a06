/*
 * Encodes a picture as a PNG through libpng's simplified image API. Bad input and write failures
 * end in an error line and false, so nothing throws from a refused picture.
 */
#include "engine/art/PngFile.h"

#include "engine/core/Log.h"

#include <png.h>

#include <bit>
#include <cstring>

namespace engine::art {

bool SavePng(const Picture& picture, const std::filesystem::path& file) {
    // libpng reads width times height words from the bare pointer, so a shorter vector would be
    // read past its end.
    if (picture.empty() || picture.pixels.size() != static_cast<size_t>(picture.width) *
                                                        static_cast<size_t>(picture.height)) {
        log::Error("art: cannot write '{}': the picture has no pixels ({} x {}, {} words)",
                   file.string(), picture.width, picture.height, picture.pixels.size());
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    // A 0xAARRGGBB word is B, G, R, A in memory on a little-endian machine.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // The 0 says the data is already 8-bit. The row stride counts components, hence four per
    // pixel.
    if (!png_image_write_to_file(&image, file.c_str(), 0, picture.pixels.data(), picture.width * 4,
                                 nullptr)) {
        log::Error("art: cannot write '{}': {}", file.string(), image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace engine::art
