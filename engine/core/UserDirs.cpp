/*
 * Reads folders from the environment on each call, with nothing cached, and reports failure as an
 * empty path rather than an exception.
 */
#include "engine/core/UserDirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path HomeDir() {
    // A HOME set to the empty string counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    std::error_code ignored;
    return fs::current_path(ignored);
}

fs::path XdgDir(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !fs::path(value).is_absolute()) return {};
    return value;
}

}  // namespace engine
