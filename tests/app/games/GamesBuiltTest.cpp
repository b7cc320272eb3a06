// A game is a folder with a CMakeLists.txt under games/: each one is built and linked into the
// app, with no list to forget to extend.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace {

std::set<std::string> AppLinks() {
    std::set<std::string> links;
    std::stringstream list(ARCADE_APP_LINKS);
    for (std::string item; std::getline(list, item, ',');) links.insert(item);
    return links;
}

}  // namespace

TEST(GamesBuilt, TheAppLinksTheLibraryOfEveryGameFolder) {
    const std::filesystem::path games = std::filesystem::path(ARCADE_SOURCE_DIR) / "games";
    const std::set<std::string> links = AppLinks();
    int folders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(games)) {
        if (!entry.is_directory() || !std::filesystem::exists(entry.path() / "CMakeLists.txt"))
            continue;
        ++folders;
        const std::string library = "game_" + entry.path().filename().string();
        EXPECT_TRUE(links.contains(library))
            << library
            << " is not linked into the app (a folder added since the last configure needs "
               "cmake to run again)";
    }
    EXPECT_GT(folders, 0) << "no game folder under " << games;
}
