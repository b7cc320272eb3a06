#include "engine/sdl/draw/PngFile.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

namespace engine::draw {

bool WritePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) {
        log::Error("cannot write the screenshot '{}': there is no frame", file.string());
        return false;
    }
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        log::Error("cannot write the screenshot '{}': the folder '{}' does not exist",
                   file.string(), folder.string());
        return false;
    }
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        log::Error("cannot write the screenshot '{}': {}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::draw
