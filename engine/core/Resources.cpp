/*
 * Loads whole text files from a configurable folder. LoadText checks the name, builds the path
 * from the folder set at that moment and reads the file in one go, logging a warning when it gives
 * up.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

#ifndef ARCADE_ASSET_DIR
#define ARCADE_ASSET_DIR "assets"
#endif

namespace engine {

// A function-local static is built on first use, so the folder is ready even for code that runs
// during static initialisation.
static std::filesystem::path& Dir() {
    static std::filesystem::path dir = ARCADE_ASSET_DIR;
    return dir;
}

void Resources::SetAssetDir(std::filesystem::path dir) {
    Dir() = std::move(dir);
}
const std::filesystem::path& Resources::assetDir() {
    return Dir();
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    // Resource names are plain names: no separators, no parent steps.
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name == "." || name == "..") {
        log::Warn("text resource name '{}' refused", name);
        return std::nullopt;
    }
    std::filesystem::path file = Dir() / (std::string(name) + ".txt");
    // Binary mode keeps line endings as they are in the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::Warn("text resource '{}' not found at {}", name, file.string());
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // The size is tested first, so a shorter text is never indexed past its end.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

}  // namespace engine
