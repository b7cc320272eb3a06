// ShareSheet: the stand-in hosts' share sheet. A shared picture is saved as a PNG file in the
// user's pictures folder (or, when that cannot be written, the app's data folder) under
// "<image name>-<local date-time>.png", never over an existing file, and the sheet says in a
// toast where it went — or that it failed.
#pragma once

#include "engine/host/SharedImage.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class HostActivity;

// The pictures folder of the freedesktop user folders: XDG_PICTURES_DIR of
// `configHome`/user-dirs.dirs ("$HOME/..." or an absolute path), else `home`/Pictures.
// `configHome` empty means `home`/.config. Empty when `home` is empty and the file names none.
std::filesystem::path UserPicturesFolder(const std::filesystem::path& home,
                                         const std::filesystem::path& configHome);
// The same for this user: HomeDir() and an absolute $XDG_CONFIG_HOME.
std::filesystem::path UserPicturesFolder();

struct ShareSaveResult {
    bool saved = false;
    std::filesystem::path file;  // the file written, when saved
    std::string toast;           // what the sheet tells the player
};

class ShareSheet {
public:
    using Clock = std::chrono::system_clock;

    // Where pictures go when the pictures folder cannot be written (the app's data folder);
    // empty: nowhere else.
    void SetFallbackFolder(std::filesystem::path folder) { fallback_ = std::move(folder); }
    // Replaces the user's pictures folder (tests, a setting); empty: the user's again.
    void SetPicturesFolder(std::filesystem::path folder) { pictures_ = std::move(folder); }

    // Writes `image` as "<imageName>-<now as local date-time>.png" ("-2", "-3"... before the
    // extension when that name is taken). Folders are made when missing. Logs what it did.
    ShareSaveResult Save(const SharedImage& image, std::string_view imageName,
                         Clock::time_point now = Clock::now()) const;

private:
    std::filesystem::path pictures_;
    std::filesystem::path fallback_;
};

// What a stand-in host does with a shared picture: records the call
// "share"(imageName, message, subject) on `host`, saves the picture through `sheet` and toasts
// the outcome with the call "showToast".
void ShareThroughSheet(HostActivity& host, const ShareSheet& sheet, const SharedImage& image,
                       std::string imageName, std::string message, std::string subject);

}  // namespace engine
