/*
 * Choose settles on a file and drops the open sizes; At then opens sizes as they are asked for and
 * stamps each use from the counter uses_, which decides the one to close when the map is full. An
 * empty file_ means no font, and At then returns null.
 */
#include "engine/sdl/draw/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/sdl/draw/FontChoice.h"

#include <algorithm>

namespace engine::draw {
namespace {

constexpr size_t kMaxOpenSizes = 24;
constexpr int kMaxPixels = 512;
constexpr int kProbePixels = 16;

}  // namespace

FontLibrary::FontLibrary() {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) {
        log::Error("SDL_ttf could not start ({}); texts are not drawn", TTF_GetError());
        return;
    }
    Choose();
}

FontLibrary::~FontLibrary() {
    // Members are destroyed only after this body, so the fonts must be closed here, before
    // TTF_Quit.
    sizes_.clear();
    if (ttf_) TTF_Quit();
}

void FontLibrary::Choose() {
    sizes_.clear();
    // Recorded before the search, so a failed choice is not retried, or logged again, until
    // SetFontPath is called again.
    generation_ = CurrentFontChoice().generation;
    file_ = FindFontFile();
    if (!file_) return;
    // Open one size now, so a file that is not a font is reported at once, not at first text.
    FontPtr probe(TTF_OpenFontIndex(file_->path.c_str(), kProbePixels, file_->faceIndex));
    if (!probe) {
        log::Error("cannot open the font '{}' (face {}): {}; texts are not drawn",
                   file_->path.string(), file_->faceIndex, TTF_GetError());
        file_.reset();
        return;
    }
    log::Info("texts are drawn with {}", file_->path.string());
    sizes_[kProbePixels] = {std::move(probe), ++uses_};
}

bool FontLibrary::Refresh() {
    if (!ttf_ || generation_ == CurrentFontChoice().generation) return false;
    Choose();
    return true;
}

// The library keeps ownership: a later At may close this font to make room, and so may a Refresh
// that reopens, so fetch it again rather than storing it.
TTF_Font* FontLibrary::At(int pixels) {
    if (!file_) return nullptr;
    pixels = std::clamp(pixels, 1, kMaxPixels);
    auto it = sizes_.find(pixels);
    if (it == sizes_.end()) {
        FontPtr font(TTF_OpenFontIndex(file_->path.c_str(), pixels, file_->faceIndex));
        if (!font) {
            log::Error("cannot open the font '{}' at {} px: {}", file_->path.string(), pixels,
                       TTF_GetError());
            return nullptr;
        }
        // Evicts before inserting, so the newcomer, still stamped 0, cannot be picked as the
        // oldest.
        if (sizes_.size() >= kMaxOpenSizes) {
            auto oldest = std::min_element(sizes_.begin(), sizes_.end(), [](auto& a, auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
            sizes_.erase(oldest);
        }
        it = sizes_.emplace(pixels, Open{std::move(font), 0}).first;
    }
    it->second.lastUse = ++uses_;
    return it->second.font.get();
}

}  // namespace engine::draw
