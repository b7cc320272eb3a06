#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

// The holder's process id as it wrote it: decimal digits and a line feed.
long ReadHolder(int fd) {
    char text[24] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    long pid = 0;
    const auto [end, error] = std::from_chars(text, text + n, pid);
    return error == std::errc{} && pid > 0 ? pid : 0;
}

void WriteHolder(int fd) {
    const std::string text = std::to_string(getpid()) + "\n";
    // Only a courtesy for the message a second copy shows: a failure changes nothing.
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(fd, text.data(), text.size(), 0);
    }
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : file_(folder / "instance.lock") {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        why_ = "the folder cannot be made: " + error.message();
        return;
    }
    fd_ = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    const bool writable = fd_ >= 0;
    const int openError = errno;
    // flock needs no write access: a lock file left in a folder now read-only still serves.
    if (fd_ < 0 && (openError == EACCES || openError == EROFS)) {
        fd_ = open(file_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd_ < 0) {
        why_ = std::strerror(openError);
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        outcome_ = Outcome::Held;
        if (writable) WriteHolder(fd_);
        return;
    }
    if (errno == EWOULDBLOCK) {
        outcome_ = Outcome::InUse;
        holder_ = ReadHolder(fd_);
    } else {
        why_ = std::strerror(errno);
    }
    close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace engine
