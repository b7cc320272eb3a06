#include "engine/core/Log.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/draw/FontChoice.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr const char* kPreferredFamily = "WenQuanYi Micro Hei";
constexpr FcChar32 kProbeCharacter = 0x4E2D;  // 中: a font that has it draws the games' texts

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// fontconfig keeps its configuration until FcFini; nothing else in the app uses it, so it is
// started for one lookup and shut again rather than held (and reported as a leak) for good.
struct Session {
    Session() : ok(FcInit() == FcTrue) {}
    ~Session() {
        if (ok) FcFini();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    bool ok;
};

std::optional<FontFile> FileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(file), index};
}

bool CoversChinese(FcPattern* font) {
    FcCharSet* chars = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && chars &&
           FcCharSetHasChar(chars, kProbeCharacter);
}

PatternPtr Prepared(const char* query) {
    PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query)));
    if (!pattern) return nullptr;
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// fontconfig always answers with some font, so the answer counts only when it is the family
// asked for.
std::optional<FontFile> PreferredFamily() {
    PatternPtr pattern = Prepared(kPreferredFamily);
    if (!pattern) return std::nullopt;
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) return std::nullopt;
    for (int i = 0;; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(match.get(), FC_FAMILY, i, &family) != FcResultMatch) break;
        if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(kPreferredFamily)) == 0)
            return FileOf(match.get());
    }
    return std::nullopt;
}

// The best match for Chinese may still lack the glyphs (a Latin font ranks first when nothing
// else is installed), so walk the sorted list for one that has them.
std::optional<FontFile> AnyChineseFont() {
    PatternPtr pattern = Prepared(":lang=zh");
    if (!pattern) return std::nullopt;
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!fonts) return std::nullopt;
    for (int i = 0; i < fonts->nfont; ++i)
        if (CoversChinese(fonts->fonts[i])) return FileOf(fonts->fonts[i]);
    return std::nullopt;
}

// What keeps `file` from being read as a file: empty when it is a readable regular file.
std::string FileProblem(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) return "does not exist";
    switch (status.type()) {
        case fs::file_type::regular:
            break;
        case fs::file_type::directory:
            return "is a folder, not a font file";
        case fs::file_type::character:
        case fs::file_type::block:
            return "is a device, not a font file";
        case fs::file_type::fifo:
            return "is a pipe, not a font file";
        default:
            return "is not a regular file";
    }
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return std::string("cannot be read: ") + std::strerror(errno);
    std::fclose(f);
    return {};
}

}  // namespace

std::string FontFileProblem(const std::filesystem::path& file) {
    if (std::string problem = FileProblem(file); !problem.empty()) return problem;
    // SDL_ttf counts its starts, so this check leaves a drawer's open library as it was.
    if (TTF_Init() != 0)
        return std::string("cannot be checked: SDL_ttf could not start (") + TTF_GetError() + ")";
    TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
    std::string problem;
    if (font)
        TTF_CloseFont(font);
    else
        problem = std::string("is not a font SDL_ttf can open (") + TTF_GetError() + ")";
    TTF_Quit();
    return problem;
}

namespace draw {
FontChoice& CurrentFontChoice() {
    static FontChoice choice;
    return choice;
}
}  // namespace draw

void SetFontPath(std::filesystem::path file) {
    draw::FontChoice& choice = draw::CurrentFontChoice();
    choice.path = std::move(file);
    ++choice.generation;
}

std::optional<FontFile> FindFontFile() {
    const draw::FontChoice& choice = draw::CurrentFontChoice();
    if (!choice.path.empty()) {
        const std::string problem = FileProblem(choice.path);
        if (problem.empty()) return FontFile{choice.path, 0};
        log::Error("the font file '{}' {}; texts are not drawn", choice.path.string(), problem);
        return std::nullopt;
    }
    const Session session;
    if (!session.ok) {
        log::Error("fontconfig could not start, so no font was found; texts are not drawn");
        return std::nullopt;
    }
    if (auto file = PreferredFamily()) return file;
    if (auto file = AnyChineseFont()) {
        log::Warn("'{}' is not installed; drawing texts with {}", kPreferredFamily,
                  file->path.string());
        return file;
    }
    log::Error(
        "no installed font covers Chinese (install fonts-wqy-microhei, or pass --font); "
        "texts are not drawn");
    return std::nullopt;
}

}  // namespace engine
