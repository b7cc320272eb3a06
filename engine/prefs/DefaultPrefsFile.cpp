#include "engine/prefs/DefaultPrefsFile.h"

#include <pwd.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

fs::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Services and some containers run without HOME.
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    std::error_code ignored;
    return fs::current_path(ignored);
}

fs::path DataDir(const std::optional<fs::path>& given) {
    if (given) return *given;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "pocket-arcade";
    }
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
