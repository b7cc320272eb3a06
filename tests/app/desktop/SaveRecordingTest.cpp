// The F1 panel's "save a recording": the button saves through the app's saver and toasts what
// it says; the app's saver writes the session so far beside the settings, named by date.
#include "app/Session.h"
#include "engine/runtime/RecordingFile.h"
#include "tests/app/desktop/DesktopApp.h"

#include <gtest/gtest.h>

namespace {

using desktop_test::DesktopApp;

TEST(SaveRecording, ThePanelButtonSavesThroughTheAppAndToastsWhatItSays) {
    DesktopApp app;
    int saves = 0;
    app.host().SetSessionSaver([&] {
        ++saves;
        return std::string("录像已保存到 /tmp/x.jsonl");
    });
    app.host().ToggleSettings();
    app.Frames(1);
    app.Press("HostSaveRecording");
    app.Frames(1);
    // One press must save once; the toast then shows the returned text unchanged.
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(app.Shows("录像已保存到 /tmp/x.jsonl"));
}

// No saver is set here, and the press must still give the player a message instead of doing
// nothing.
TEST(SaveRecording, WithoutASaverThePanelSaysThereIsNone) {
    DesktopApp app;
    app.host().ToggleSettings();
    app.Frames(1);
    app.Press("HostSaveRecording");
    app.Frames(1);
    EXPECT_TRUE(app.Shows("回放中，不保存录像"));
}

TEST(SaveRecording, TheSessionSoFarIsWrittenInTheFolderNamedByDate) {
    DesktopApp app;
    arcade::AppOptions o;
    o.seed = 77;
    o.host = "desktop";
    arcade::Session session(app.runtime(), o, "window", std::nullopt, true, std::cout);
    session.Begin();
    // The recording must hold exactly these 12 frames. The frame run while the app was built came
    // before Begin and does not count.
    app.Frames(12);
    const auto folder = std::filesystem::path(ARCADE_TEST_TMP) / "save-recording";
    // Files from an earlier run are cleared first, so they cannot affect which names are free.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string first = session.SaveIn(folder);
    const std::string second = session.SaveIn(folder);  // within the same second: "-2"
    const std::string prefix = "录像已保存到 " + folder.string() + "/";
    // A match at position 0 means the message starts with the folder's path, so the rest of it is
    // the file name.
    ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
    const std::string name = first.substr(prefix.size());
    // "recording-YYYY-MM-DD_HH-MM-SS.jsonl"
    ASSERT_EQ(name.size(), 35u) << name;
    EXPECT_EQ(name.substr(0, 10), "recording-");
    // The prefix takes 10 characters and the date and time 19, so the ending starts at 29 and its
    // 6 characters bring the length to 35.
    EXPECT_EQ(name.substr(29), ".jsonl");
    // Positions 14 and 17 lie in the date, 23 and 26 in the time, and the underscore at 20 parts
    // the two.
    for (size_t i : {14u, 17u, 23u, 26u}) EXPECT_EQ(name[i], '-') << name;
    EXPECT_EQ(name[20], '_') << name;
    // Two saves in quick succession need different names, or the second would overwrite the first.
    EXPECT_NE(second, first);
    const engine::RecordingRead read = engine::ReadRecording(folder / name);
    // Stops the test with the reader's error, since the lines below dereference the recording.
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->frameCount(), 12u);
    // The seed and host come from the options given to the session, not from the app, whose own
    // seed is 1.
    EXPECT_EQ(read.recording->seed, 77u);
    EXPECT_EQ(read.recording->flags.at("host"), "desktop");
}

}  // namespace
