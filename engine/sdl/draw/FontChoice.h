// FontChoice: the font setting shared by every drawer — the path SetFontPath gave, and a count
// of changes so an open font library knows when to reopen.
#pragma once

#include <cstdint>
#include <filesystem>

namespace engine::draw {

struct FontChoice {
    std::filesystem::path path;  // empty: ask fontconfig
    uint64_t generation = 0;     // bumped by every SetFontPath
};

FontChoice& CurrentFontChoice();

}  // namespace engine::draw
