// A game is a folder with a CMakeLists.txt under games/: each one is built and linked into the
// app, with no list to forget to extend, and the games registered together share the app's
// tables without overwriting one another.
#include "app/AllScenes.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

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

// Layer names are the app's: a game that found its layer by name found another game's objects
// once a later game had named the same number. Games name theirs when they register or when
// their scenes are built, so every scene is built once.
TEST(GamesBuilt, NoTwoGamesNameOneLayer) {
    engine::log::Capture log;
    engine::RuntimeOptions options;
    options.registerScenes = arcade::RegisterAllScenes;
    engine::Runtime runtime(options);
    for (const std::string& scene : runtime.engine().sceneNames())
        runtime.engine().LoadSceneNow(scene);
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("takes it over"), std::string::npos) << line;
}
