/*
 * Checks where a shared picture ends up, from the choice of folder to the message the player sees.
 * UserPicturesFolder works out the folder, ShareSheet::Save names and writes the file there or in
 * the fallback folder, and StandInHost records the share and shows the toast. The tests work on
 * real files, each in scratch folders of its own, so they can count exactly what was left behind.
 */
#include "ShareTmp.h"
#include "engine/core/Log.h"
#include "engine/host/ShareSheet.h"
#include "engine/host/StandInHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The bytes only begin like a PNG. That is enough, because the tests compare the saved bytes and
// do not decode them.
const SharedImage kImage{2, 3, {0x89, 'P', 'N', 'G', 1, 2, 3}};

// A file that cannot be opened reads as empty, so a comparison with the expected bytes fails
// instead of throwing.
std::vector<uint8_t> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // code under test looks for it.
    std::ofstream(file) << text;
}

std::vector<fs::path> Files(const fs::path& dir) {
    std::vector<fs::path> out;
    // directory_iterator throws on a missing folder; here that simply counts as no files.
    if (fs::is_directory(dir))
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
    return out;
}

}  // namespace

TEST(UserPicturesFolder, ReadsUserDirsElseTakesPicturesInHome) {
    struct Case {
        std::optional<std::string> userDirs;  // none: no file
        fs::path expected;                    // relative: under home
    };
    const std::vector<Case> cases = {
        {std::nullopt, "Pictures"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "Pictures"},
        {"# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/pictures\"\n", "/srv/pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", ""},          // disabled: home itself
        {"XDG_PICTURES_DIR=\"Bilder\"\n", "Pictures"},  // relative: not allowed
        {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "B"},
    };
    const fs::path home = FreshShareDir("home");
    for (const Case& c : cases) {
        // Clears the previous case's file, so the case without a file really has none.
        fs::remove_all(home / ".config");
        if (c.userDirs) Write(home / ".config" / "user-dirs.dirs", *c.userDirs);
        // Joining an absolute path replaces the left side, so "/srv/pictures" stays as it is.
        // Joining an empty path would add a trailing slash and no longer equal home, hence the
        // separate branch.
        const fs::path expected = c.expected.empty() ? home : home / c.expected;
        EXPECT_EQ(UserPicturesFolder(home, {}), expected) << c.userDirs.value_or("no file");
    }
    // $XDG_CONFIG_HOME, when set, is where the file is looked for.
    const fs::path config = FreshShareDir("config");
    // The last case left a file under home/.config that names B, so getting Fotos shows that the
    // given config folder wins over it.
    Write(config / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(UserPicturesFolder(home, config), home / "Fotos");
}

TEST(ShareSheet, SavesUnderTheNameAndLocalTimeAndNeverOverwrites) {
    const fs::path pictures = FreshShareDir("never-overwrite") / "Pictures";  // made on save
    ShareSheet sheet;
    sheet.SetPicturesFolder(pictures);
    // One fixed time for all three saves makes their names collide whatever the clock does
    // meanwhile.
    const auto now = ShareSheet::Clock::now();

    const ShareSaveResult first = sheet.Save(kImage, "screenshot", now);
    ASSERT_TRUE(first.saved);
    EXPECT_EQ(first.file.parent_path(), pictures);
    const std::string name = first.file.filename().string();
    EXPECT_THAT(name,
                ::testing::MatchesRegex(
                    R"(screenshot-[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}\.png)"));
    EXPECT_EQ(Bytes(first.file), kImage.png);
    EXPECT_NE(first.toast.find(first.file.string()), std::string::npos) << first.toast;

    // The same second again, and a name someone else took meanwhile: both are kept.
    const std::string stem = first.file.stem().string();
    Write(pictures / (stem + "-3.png"), "not ours");
    const ShareSaveResult second = sheet.Save(kImage, "screenshot", now);
    const ShareSaveResult third = sheet.Save(kImage, "screenshot", now);
    EXPECT_EQ(second.file.filename(), stem + "-2.png");
    // The plain name and -2 are taken by the earlier saves and -3 by the foreign file, so the
    // first free number is 4.
    EXPECT_EQ(third.file.filename(), stem + "-4.png");
    EXPECT_EQ(Bytes(first.file), kImage.png);
    const std::vector<uint8_t> notOurs{'n', 'o', 't', ' ', 'o', 'u', 'r', 's'};
    EXPECT_EQ(Bytes(pictures / (stem + "-3.png")), notOurs);
    // The first picture, -2, the foreign -3 and -4: nothing was replaced and no partial file
    // remains.
    EXPECT_EQ(Files(pictures).size(), 4u);
}

TEST(ShareSheet, AnUnwritablePicturesFolderFallsBackThenFailsWithALogLine) {
    const fs::path dir = FreshShareDir("fallback");
    // A folder cannot be created below a regular file, so saving there fails even for a user who
    // may write anywhere.
    Write(dir / "blocker", "a file where a folder should be");
    ShareSheet sheet;
    sheet.SetPicturesFolder(dir / "blocker" / "Pictures");
    sheet.SetFallbackFolder(dir / "data");

    const ShareSaveResult fellBack = sheet.Save(kImage, "screenshot");
    ASSERT_TRUE(fellBack.saved);
    EXPECT_EQ(fellBack.file.parent_path(), dir / "data");

    // Now both folders lie below the blocking file, so there is nowhere left to save.
    sheet.SetFallbackFolder(dir / "blocker" / "data");
    log::Capture capture;
    const ShareSaveResult failed = sheet.Save(kImage, "screenshot");
    EXPECT_FALSE(failed.saved);
    EXPECT_EQ(failed.toast, "截图保存失败");
    EXPECT_TRUE(capture.Contains("was not saved")) << "no log line says the picture is lost";
    // Still just the picture from the first save; the failed one left nothing in the old fallback
    // folder.
    EXPECT_EQ(Files(dir / "data").size(), 1u);
}

TEST(ShareSheet, ANameThatWouldLeaveTheFolderIsSavedAsScreenshot) {
    const fs::path dir = FreshShareDir("bad-name");
    ShareSheet sheet;
    sheet.SetPicturesFolder(dir / "Pictures");
    // One name climbs out of the folder, one is empty and one would make a hidden file.
    for (const char* bad : {"../escape", "", ".hidden"}) {
        const ShareSaveResult r = sheet.Save(kImage, bad);
        ASSERT_TRUE(r.saved) << bad;
        EXPECT_EQ(r.file.parent_path(), dir / "Pictures") << bad;
        // rfind with position 0 tests the prefix only, so the time and a possible number after it
        // do not matter.
        EXPECT_EQ(r.file.filename().string().rfind("screenshot-", 0), 0u) << bad;
    }
    EXPECT_EQ(Files(dir).size(), 1u);  // nothing next to the pictures folder
}

TEST(StandInHost, AShareIsRecordedSavedAndToastedWithWhereItWent) {
    const fs::path pictures = FreshShareDir("auto-host");
    StandInHost host;
    host.shareSheet().SetPicturesFolder(pictures);
    host.Share(kImage, "screenshot", "", "");

    const std::vector<HostCall> calls = host.TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    // The recorded call holds the name and the two texts but not the picture.
    EXPECT_EQ(calls[0],
              (HostCall{"share", {std::string("screenshot"), std::string(), std::string()}}));
    EXPECT_EQ(calls[1].method, "showToast");
    const std::vector<fs::path> saved = Files(pictures);
    ASSERT_EQ(saved.size(), 1u);
    // The toast gives the full path of the one file found on disk, so the message and the save
    // must agree.
    EXPECT_EQ(calls[1].args, (std::vector<HostArg>{"截图已保存到 " + saved[0].string()}));
}

TEST(RecordingHost, AShareIsRecordedAsTheCallShare) {
    RecordingHost host;
    host.Share(kImage, "screenshot", "look", "my score");
    // Comparing the whole list also shows that this host adds no toast after the share.
    EXPECT_EQ(
        host.TakeCalls(),
        (std::vector<HostCall>{
            {"share", {std::string("screenshot"), std::string("look"), std::string("my score")}}}));
}
