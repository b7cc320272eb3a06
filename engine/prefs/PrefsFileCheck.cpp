#include "engine/prefs/PrefsFileCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

using Kind = PrefsFileFinding::Kind;

// A regular file, or what kind of thing is there instead.
const char* NotRegular(mode_t mode) {
    if (S_ISREG(mode)) return nullptr;
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

// SQLite opens "-wal" and "-shm" itself and would block reading a pipe there just the same.
PrefsFileFinding CheckCompanion(const std::filesystem::path& file, std::string_view suffix) {
    std::string name = file.string();
    name += suffix;
    struct stat info {};
    if (stat(name.c_str(), &info) != 0) return {Kind::Usable, {}};
    if (const char* what = NotRegular(info.st_mode)) {
        return {Kind::Refused, "its companion " + name + " is " + what + ", not a regular file"};
    }
    return {Kind::Usable, {}};
}

}  // namespace

PrefsFileFinding InspectPrefsFile(const std::filesystem::path& file) {
    // Non-blocking: opening a named pipe for reading would otherwise wait for a writer.
    Descriptor in{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0) {
        const int error = errno;
        if (error == ENOENT) return {Kind::Missing, {}};
        return {Kind::Refused, std::string("it cannot be read: ") + std::strerror(error)};
    }
    struct stat info {};
    if (fstat(in.fd, &info) != 0) {
        return {Kind::Refused, std::string("it cannot be examined: ") + std::strerror(errno)};
    }
    if (const char* what = NotRegular(info.st_mode)) {
        return {Kind::Refused, std::string("it is ") + what + ", not a regular file"};
    }
    for (std::string_view suffix : {"-wal", "-shm"}) {
        if (PrefsFileFinding companion = CheckCompanion(file, suffix);
            companion.kind != Kind::Usable) {
            return companion;
        }
    }

    // SQLite deletes a -wal it cannot make sense of, even beside a main file that is not a
    // database at all; so a file without SQLite's header is turned away before SQLite sees it.
    constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its terminating zero
    char header[sizeof kMagic] = {};
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof header)) {
        const ssize_t n = read(in.fd, header + got, sizeof header - static_cast<size_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            return {Kind::Refused, std::string("it cannot be read: ") + std::strerror(errno)};
        }
        if (n == 0) break;
        got += n;
    }
    // An empty file is what SQLite makes of a fresh database.
    if (got == 0) return {Kind::Usable, {}};
    if (got < static_cast<ssize_t>(sizeof header) ||
        std::memcmp(header, kMagic, sizeof kMagic) != 0) {
        return {Kind::NotADatabase, "not a database file"};
    }
    return {Kind::Usable, {}};
}

}  // namespace engine
