// Fonts: which font file texts are drawn with. A file given on the command line (--font) wins;
// otherwise fontconfig picks WenQuanYi Micro Hei, or failing that the first installed font that
// covers Chinese. Drawers pick a change up at their next frame.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;  // the face inside a collection (.ttc)
};

// Draw with this file (face 0) from now on; an empty path goes back to fontconfig's choice.
void SetFontPath(std::filesystem::path file);

// What keeps `file` from being drawn with — it does not exist, is no regular file (a folder, a
// device such as /dev/null, a pipe), cannot be read, or is no font SDL_ttf opens — or empty
// when it is a usable font. For checking a font the command line names before the run starts.
std::string FontFileProblem(const std::filesystem::path& file);

// The file to draw with; none (and one error line saying why) when no usable font exists.
std::optional<FontFile> FindFontFile();

}  // namespace engine
