/*
 * Saves a shared picture as a new PNG file and reports the outcome as a toast text. Save builds
 * the file name from the checked image name and the local time, then tries the pictures folder and
 * after it the fallback, stopping at the first that takes the file. The pictures folder is the one
 * set on the sheet or, without that, the one found through the user's user-dirs.dirs. A failed
 * write comes back as an error text, which Save logs before it moves on.
 */
#include "engine/host/ShareSheet.h"

#include "engine/core/LocalStamp.h"
#include "engine/core/Log.h"
#include "engine/core/UserDirs.h"
#include "engine/host/HostActivity.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefaultName = "screenshot";
constexpr int kMaxTries = 1000;  // names of one second before the sheet gives up

// XDG_PICTURES_DIR="$HOME/Bilder" or ="/srv/pictures"; other forms are not allowed there.
std::optional<fs::path> PicturesFromUserDirs(const fs::path& file, const fs::path& home) {
    std::ifstream in(file);
    std::string line;
    std::optional<fs::path> found;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        // 17 is the length of "XDG_PICTURES_DIR=", compared from the first non-blank character, so
        // a line commented out with # or with a space before the = does not match.
        if (start == std::string::npos || line.compare(start, 17, "XDG_PICTURES_DIR=") != 0)
            continue;
        std::string value = line.substr(start + 17);
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) continue;
            // With home "/home/a", "$HOME/Bilder" leaves "/Bilder". The leading slash has to go,
            // because joining an absolute path with / would replace home instead of extending it.
            std::string rest = value.substr(5);
            while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
            found = rest.empty() ? home : home / rest;
        } else if (fs::path(value).is_absolute()) {
            found = fs::path(value);
        } else {
            log::Warn(
                "share: '{}' gives the pictures folder as \"{}\", which is neither "
                "\"$HOME/...\" nor absolute; ignored",
                file.string(), value);
        }
    }
    return found;  // the last line wins, as for the tools that read the file
}

// The image name as a file name's start; a name that could leave the folder or hide the file
// falls back to the default.
std::string FileStem(std::string_view imageName) {
    bool plain = !imageName.empty() && imageName.front() != '.';
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from comparing as negative where char
    // is signed; without it a name like "截图" would be refused.
    for (char c : imageName)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) plain = false;
    if (plain) return std::string(imageName);
    log::Warn("share: the image name \"{}\" is no plain file name; saving as \"{}\"", imageName,
              kDefaultName);
    return std::string(kDefaultName);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Writes a file that did not exist before; on failure `error` says why.
std::optional<fs::path> WriteNewFile(const fs::path& folder, const std::string& stem,
                                     const std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the folder: " + ec.message();
        return std::nullopt;
    }
    // The first try carries no number: stem "a" gives "a.png", then "a-2.png", and at last
    // "a-1000.png".
    for (int n = 1; n <= kMaxTries; ++n) {
        std::string name = stem;
        if (n > 1) {
            name += "-";
            name += std::to_string(n);
        }
        name += ".png";
        const fs::path file = folder / name;
        // "x": made here or not at all, so a file that appeared meanwhile is never replaced.
        std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wbx"));
        if (!out) {
            // Only a taken name is worth another number. Other errors, such as a missing
            // permission, would likely meet the next name too, so the folder is given up.
            if (errno == EEXIST) continue;
            error = std::strerror(errno);
            return std::nullopt;
        }
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size();
        // Closing flushes what stdio still buffers, so a full disk may show only here. release()
        // gives up ownership first, or the deleter would close the file a second time.
        const bool closed = std::fclose(out.release()) == 0;
        if (written && closed) return file;
        error = "the file could not be written out";
        // Takes away the partial file, which this call created itself, so no broken picture stays
        // behind.
        fs::remove(file, ec);
        return std::nullopt;
    }
    error = "every name of this second is taken";
    return std::nullopt;
}

}  // namespace

fs::path UserPicturesFolder(const fs::path& home, const fs::path& configHome) {
    const fs::path config = !configHome.empty() ? configHome
                            : !home.empty()     ? home / ".config"
                                                : fs::path();
    // With both folders empty no settings file is read; joining onto an empty path would look for
    // "user-dirs.dirs" in the working folder.
    if (!config.empty())
        if (auto found = PicturesFromUserDirs(config / "user-dirs.dirs", home)) return *found;
    return home.empty() ? fs::path() : home / "Pictures";
}

fs::path UserPicturesFolder() {
    return UserPicturesFolder(HomeDir(), XdgDir("XDG_CONFIG_HOME"));
}

ShareSaveResult ShareSheet::Save(const SharedImage& image, std::string_view imageName,
                                 Clock::time_point now) const {
    ShareSaveResult result;
    // Set up front so that each early or late failure return carries it; only a written file
    // replaces it.
    result.toast = "截图保存失败";
    if (image.png.empty()) {
        log::Error("share: \"{}\" came without a picture; nothing is saved", imageName);
        return result;
    }
    const std::string stem = FileStem(imageName) + "-" + LocalStamp(now, "%Y-%m-%d_%H-%M-%S");
    const fs::path pictures = pictures_.empty() ? UserPicturesFolder() : pictures_;
    std::vector<fs::path> folders{pictures};
    if (fallback_ != pictures) folders.push_back(fallback_);
    for (const fs::path& folder : folders) {
        if (folder.empty()) continue;
        std::string error;
        if (auto file = WriteNewFile(folder, stem, image.png, error)) {
            log::Info("share: \"{}\" ({} x {}) saved as {}", imageName, image.width, image.height,
                      file->string());
            result.saved = true;
            result.file = *file;
            result.toast = "截图已保存到 " + file->string();
            return result;
        }
        log::Warn("share: cannot save \"{}\" in '{}': {}", imageName, folder.string(), error);
    }
    log::Error(
        "share: \"{}\" was not saved: no folder could take it (pictures: '{}', "
        "fallback: '{}')",
        imageName, pictures.string(), fallback_.string());
    return result;
}

void ShareThroughSheet(HostActivity& host, const ShareSheet& sheet, const SharedImage& image,
                       std::string imageName, std::string message, std::string subject) {
    // Called before the save, so the host sees "share" first and the toast after it. imageName is
    // copied, not moved, because Save still needs it.
    host.Call("share", {imageName, std::move(message), std::move(subject)});
    host.Call("showToast", {sheet.Save(image, imageName).toast});
}

}  // namespace engine
