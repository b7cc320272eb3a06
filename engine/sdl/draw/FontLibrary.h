// FontLibrary: the open font, once per pixel size. It finds its file through Fonts.h, reopens
// when SetFontPath changes the choice, and keeps a bounded number of sizes open (a window being
// resized asks for many).
#pragma once

#include "engine/sdl/Fonts.h"
#include "engine/sdl/draw/SdlHandles.h"

#include <map>
#include <optional>

namespace engine::draw {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Reopens if SetFontPath has changed the choice since; true when that happened.
    bool Refresh();
    // A font file was found and opens.
    bool ok() const { return file_.has_value(); }
    // The font at `pixels` (clamped to 1 .. 512); nullptr when there is no font.
    TTF_Font* At(int pixels);

private:
    struct Open {
        FontPtr font;
        uint64_t lastUse = 0;
    };
    void Choose();

    bool ttf_ = false;
    std::optional<FontFile> file_;
    uint64_t generation_ = 0;
    std::map<int, Open> sizes_;
    uint64_t uses_ = 0;
};

}  // namespace engine::draw
