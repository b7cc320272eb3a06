/*
 * Chooses the folder for the settings database, makes it when missing and hands back the file's
 * path inside it.
 */
#include "engine/prefs/DefaultPrefsFile.h"

#include "engine/core/UserDirs.h"

#include <spdlog/spdlog.h>

#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// A given folder is used exactly as it is, without a pocket-arcade folder added beneath it.
fs::path DataDir(const std::optional<fs::path>& given) {
    if (given) return *given;
    if (const fs::path xdg = XdgDir("XDG_DATA_HOME"); !xdg.empty()) return xdg / "pocket-arcade";
    return HomeDir() / ".local" / "share" / "pocket-arcade";
}

}  // namespace

fs::path DefaultPrefsFile(const std::optional<fs::path>& dataDir) {
    const fs::path dir = DataDir(dataDir);
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) {
        spdlog::error("Stored settings: cannot create the folder {} ({})", dir.string(),
                      error.message());
    }
    return dir / "settings.db";
}

}  // namespace engine
