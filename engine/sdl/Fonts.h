// Fonts: which font file texts are drawn with. A file given on the command line (--font) wins;
// otherwise fontconfig picks WenQuanYi Micro Hei, or failing that the first installed font that
// covers Chinese. Drawers pick a change up at their next frame.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;  // the face inside a collection (.ttc)
};

// Draw with this file (face 0) from now on; an empty path goes back to fontconfig's choice.
void SetFontPath(std::filesystem::path file);

// The file to draw with; none (and one error line saying why) when no usable font exists.
std::optional<FontFile> FindFontFile();

}  // namespace engine
