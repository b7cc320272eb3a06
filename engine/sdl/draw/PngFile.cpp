#include "engine/sdl/draw/PngFile.h"

#include "engine/core/Log.h"
#include "engine/sdl/draw/FrameCapture.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace engine::draw {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Writes `bytes` to `file`; the system's reason when any step fails, else empty.
std::string WriteWhole(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) return std::strerror(errno);
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() ||
        std::fflush(out.get()) != 0)
        return errno ? std::strerror(errno) : "the write was cut short";
    // The close is checked too: a file system may report a failed write only here.
    if (std::fclose(out.release()) != 0) return std::strerror(errno);
    return {};
}

}  // namespace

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
    const std::optional<SharedImage> png = EncodeSharedImage(surface);
    if (!png) return false;  // the encoder said why
    const std::string error = WriteWhole(file, png->png);
    if (error.empty()) return true;
    log::Error("cannot write the screenshot '{}': {}", file.string(), error);
    // Only a file of our own making is removed: never a device such as /dev/full.
    if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
    return false;
}

}  // namespace engine::draw
