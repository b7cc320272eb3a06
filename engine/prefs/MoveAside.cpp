/*
 * Puts a settings file and its SQLite companions under a free name beside the original, by
 * renaming or by copying. Both public functions get that name from FreeAsideName, then handle the
 * main file before its companions.
 */
#include "engine/prefs/MoveAside.h"

#include "engine/core/LocalStamp.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 2> kCompanions{"-wal", "-shm"};

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// symlink_status does not follow links, so even a dangling link makes a name taken. A leftover
// companion does too, since SQLite would pair it with the file put there.
bool Taken(const fs::path& path) {
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(path, ignored))) return true;
    for (std::string_view companion : kCompanions) {
        if (fs::exists(fs::symlink_status(WithSuffix(path, companion), ignored))) return true;
    }
    return false;
}

fs::path FreeAsideName(const fs::path& file) {
    const fs::path base = WithSuffix(
        file, ".corrupt-" + LocalStamp(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S"));
    fs::path aside = base;
    // Each try starts again from base, so suffixes do not pile up: with base and base-2 taken, the
    // result is base-3.
    for (int n = 2; Taken(aside); ++n) {
        aside = WithSuffix(base, "-");
        aside += std::to_string(n);
    }
    return aside;
}

}  // namespace

std::optional<fs::path> MoveAside(const fs::path& file, std::error_code& error) {
    const fs::path aside = FreeAsideName(file);
    fs::rename(file, aside, error);
    if (error) return std::nullopt;
    for (std::string_view companion : kCompanions) {
        const fs::path from = WithSuffix(file, companion);
        // Kept apart from `error`, so that a companion that is merely missing is not reported as a
        // failure.
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(from, ignored))) continue;
        // The suffix goes after the whole new name, because SQLite looks for a log at the
        // database's name plus "-wal".
        fs::rename(from, WithSuffix(aside, companion), error);
        if (error) return std::nullopt;
    }
    return aside;
}

std::optional<fs::path> CopyAside(const fs::path& file, std::error_code& error) {
    const fs::path aside = FreeAsideName(file);
    // The -shm is only an index SQLite rebuilds from the -wal; the two files hold every commit.
    const fs::path log = WithSuffix(file, "-wal");
    std::error_code ignored;
    const bool hasLog = fs::exists(fs::symlink_status(log, ignored));
    // copy_options::none refuses to overwrite, should the free name be taken meanwhile.
    if (!fs::copy_file(file, aside, fs::copy_options::none, error)) return std::nullopt;
    if (hasLog && !fs::copy_file(log, WithSuffix(aside, "-wal"), fs::copy_options::none, error)) {
        fs::remove(aside, ignored);  // a copy without its log would lose the log's commits
        return std::nullopt;
    }
    return aside;
}

}  // namespace engine
