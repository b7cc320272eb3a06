// End-to-end: the real binary under the driver protocol.
#include "ScriptRunner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {

// Lists the scripts by name without extension. Directory order is unspecified, so the names are
// sorted to keep the test order stable.
std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(E2E_SCRIPTS))
        if (entry.path().extension() == ".jsonl") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The parameter is a script's name; the test adds ".jsonl" again and also uses the name for its
// scratch folder.
class Script : public ::testing::TestWithParam<std::string> {};

TEST_P(Script, AnswersAsExpected) {
    auto problems = e2e::RunScript(std::filesystem::path(E2E_SCRIPTS) / (GetParam() + ".jsonl"),
                                   e2e::ScratchDir(GetParam()));
    // One failure for each problem, so a single run shows all that the script got wrong.
    for (auto& p : problems) ADD_FAILURE() << p;
}

// The script's name becomes the test's name, so it must be unique and made only of letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Driver, Script, ::testing::ValuesIn(ScriptNames()),
                         [](const auto& info) { return info.param; });

// At the smallest step a long wait would be days of frames: it is refused before any runs, as
// is a number no float can hold.
TEST(Driver, AWaitPastTheFrameCapOrANumberPastAFloatIsRefusedAtOnce) {
    auto dir = e2e::ScratchDir("frame-cap");
    const auto script = dir / "cap.jsonl";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the script runs. Asking for 0 frames last reads the frame number without advancing
    // it: 0 proves that nothing ran before.
    std::ofstream(script)
        << R"({"cmd":"seconds","s":100000,"expect":{"ok":false}})"
           "\n"
        << R"({"cmd":"until","name":"Nope","within":100000,"expect":{"ok":false}})"
           "\n"
        << R"({"cmd":"tap","x":1e39,"y":1,"expect":{"ok":false}})"
           "\n"
        << R"({"cmd":"frames","n":0,"expect":{"frame":0}})"
           "\n";
    // 100000 s at this step would be 1,000,000,000 frames, against a cap of 10,000,000.
    for (auto& p : e2e::RunScript(script, dir / "data", {"--dt", "0.0001"})) ADD_FAILURE() << p;
}

// Two runs given the same folder share their stored settings, which is how the tests below look at
// what an earlier run left.
std::vector<std::string> Args(const std::filesystem::path& dir) {
    return {"--headless", "--host", "record", "--data-dir", dir.string(), "--drive", "-"};
}

TEST(StoredSettings, SurviveARestart) {
    auto dir = e2e::ScratchDir("restart");
    auto first = e2e::RunBinary(Args(dir), R"({"cmd":"set_pref","key":"帅帅的我","string":"小明"})"
                                           "\n"
                                           R"({"cmd":"set_pref","key":"Coin","int":321})"
                                           "\n"
                                           R"({"cmd":"quit"})"
                                           "\n");
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    // A fresh process on the same folder, so the values can only come from disk. It gets no quit:
    // the end of its input ends it.
    auto second = e2e::RunBinary(Args(dir), "{\"cmd\":\"prefs\"}\n");
    ASSERT_EQ(second.answers.size(), 1u);
    EXPECT_EQ(second.answers[0]["prefs"]["Coin"], 321);
    EXPECT_EQ(second.answers[0]["prefs"]["帅帅的我"], "小明");
}

// Starts the app by hand, since it has to be still running, with its input open, when it is
// killed. An ordinary exit could save on the way out and hide a commit that was missing.
TEST(StoredSettings, SurviveAKillRightAfterTheFrameThatChangedThem) {
    auto dir = e2e::ScratchDir("sigkill");
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
        // Each pipe end must be closed here after the dup2 calls, or the app would hold its own
        // input open.
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
        std::vector<std::string> args = Args(dir);
        std::vector<char*> argv{const_cast<char*>(POCKET_ARCADE_BIN)};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(POCKET_ARCADE_BIN, argv.data());
        _exit(127);
    }
    // Without this the read loop below could not see end of file if the app died early, as the
    // parent would still hold the write end.
    close(in[0]);
    close(out[1]);
    std::string script =
        "{\"cmd\":\"set_pref\",\"key\":\"Coin\",\"int\":777}\n{\"cmd\":\"frames\",\"n\":1}\n";
    ASSERT_EQ(write(in[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    // Wait for both answers: the frame, and with it the commit, is over.
    std::string got;
    char c;
    int newlines = 0;
    while (newlines < 2 && read(out[0], &c, 1) == 1) newlines += (got += c, c == '\n');
    // Fewer than two newlines means that the output ended before both answers came.
    ASSERT_EQ(newlines, 2) << got;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(in[1]);
    close(out[0]);
    // Confirms that the signal ended the app, and not an exit of its own that might have saved the
    // value.
    ASSERT_TRUE(WIFSIGNALED(status));
    auto after = e2e::RunBinary(Args(dir), "{\"cmd\":\"prefs\"}\n");
    ASSERT_EQ(after.answers.size(), 1u);
    EXPECT_EQ(after.answers[0]["prefs"]["Coin"], 777);
}

TEST(StoredSettings, AGarbageFileIsMovedAsideAndTheAppStarts) {
    auto dir = e2e::ScratchDir("garbage");
    {
        // The inner block closes the file, so the bytes are on disk before the app opens it.
        std::ofstream bad(dir / "settings.db", std::ios::binary);
        bad << "this is not a database, just some bytes \x01\x02\x03";
    }
    // The 3.2 seconds let the app get past its first scene, so the scene answer shows a start that
    // went all the way to GameStart1.
    auto run = e2e::RunBinary(
        Args(dir), "{\"cmd\":\"seconds\",\"s\":3.2}\n{\"cmd\":\"scene\"}\n{\"cmd\":\"quit\"}\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[1]["scene"], "GameStart1");
    bool movedAside = false;
    // Only the start of the new name is compared; what follows the dash is left open.
    for (auto& entry : std::filesystem::directory_iterator(dir))
        movedAside |= entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0;
    EXPECT_TRUE(movedAside);
    EXPECT_NE(run.stderrText.find("corrupt"), std::string::npos) << run.stderrText;
}

// Each case must end with a code from 1 to 127 and an error that mentions the bad input. Codes
// from 128 up are taken as a crash, so a failure by signal does not pass for a refusal.
TEST(CommandLine, BadInputGetsAClearErrorAndNoCrash) {
    auto dir = e2e::ScratchDir("cli");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--frames", "abc"}, "frames"},
        {{"--host", "phone"}, "host"},
        {{"--scene", "Nowhere", "--frames", "1"}, "Nowhere"},
        {{"--no-such-flag"}, "no-such-flag"},
        {{"--ui-type", "3"}, "ui-type"},
        {{"--drive", "/nonexistent/script.jsonl"}, "script"},
    };
    for (auto& c : cases) {
        std::vector<std::string> args = {"--headless", "--data-dir", dir.string()};
        // The case's flags follow the common ones, which keep the run headless and in its own
        // folder.
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto run = e2e::RunBinary(args, "");
        EXPECT_NE(run.exitCode, 0) << c.args[0];
        EXPECT_LT(run.exitCode, 128) << c.args[0] << " crashed";
        EXPECT_NE(run.stderrText.find(c.says), std::string::npos) << run.stderrText;
    }
}

// Without a driver there are no JSON answers, so the summary on standard output is checked: the
// frames run and the scenes passed through.
TEST(CommandLine, AHeadlessRunWithoutADriverSaysWhereItWent) {
    auto dir = e2e::ScratchDir("plain");
    auto run = e2e::RunBinary({"--headless", "--data-dir", dir.string(), "--frames", "200"}, "");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.stdoutText.find("200 frames"), std::string::npos) << run.stdoutText;
    EXPECT_NE(run.stdoutText.find("Boot -> GameStart1"), std::string::npos) << run.stdoutText;
}

}  // namespace
