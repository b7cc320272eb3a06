// The knife round played in the real window on an X server: xdotool clicks the canvas and
// opens the desktop host's panel with F1 (where it picks a switch), the window records the
// session, and its headless replay prints the digests the window printed. The window's real
// frame times, its mouse and its panel all come back from the recording.
#include "ScriptRunner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::vector<std::string> DigestLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("digest ", 0) == 0) lines.push_back(line);
    return lines;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t LineCount(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Runs xdotool with `args`; its standard output.
std::string Xdotool(const std::string& args) {
    std::string out;
    if (FILE* p = popen((std::string(XDOTOOL) + " " + args).c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

TEST(WindowReplay, AWindowSessionReplaysHeadlessToTheSameDigests) {
    ASSERT_NE(getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    auto dir = e2e::ScratchDir("window-replay");
    const auto recording = dir / "window.jsonl";
    const auto out = dir / "window.out";
    pid_t app = fork();
    if (app == 0) {
        freopen(out.c_str(), "w", stdout);
        freopen((dir / "window.err").c_str(), "w", stderr);
        std::string bin = POCKET_ARCADE_BIN;
        std::vector<std::string> args{bin,
                                      "--scene",
                                      "1.Game",
                                      "--seed",
                                      "5",
                                      "--data-dir",
                                      (dir / "player").string(),
                                      "--record",
                                      recording.string(),
                                      "--digest",
                                      "30",
                                      "--frames",
                                      "420"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    ASSERT_GT(app, 0);
    std::string window;
    std::istringstream(Xdotool("search --sync --name \"Pocket Arcade\"")) >> window;
    ASSERT_FALSE(window.empty()) << "no window showed";
    // The window writes a line a frame (its frame times differ): wait until frames run.
    for (int i = 0; i < 300 && LineCount(recording) < 30; ++i) std::this_thread::sleep_for(50ms);
    // Window points: the 1080 × 1920 canvas at half size. A throw, the panel with its UI type
    // 2 switch (at canvas 810, 1310 from the bottom), the panel closed, two more throws.
    auto click = [&](int x, int y) {
        Xdotool("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
                " click 1");
        std::this_thread::sleep_for(400ms);
    };
    click(270, 400);
    Xdotool("key --window " + window + " F1");
    std::this_thread::sleep_for(300ms);
    click(405, 305);
    Xdotool("key --window " + window + " F1");
    std::this_thread::sleep_for(300ms);
    click(270, 400);
    click(270, 420);
    int status = 0;
    ASSERT_EQ(waitpid(app, &status, 0), app);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(dir / "window.err");

    const std::string recorded = ReadFile(recording);
    EXPECT_NE(recorded.find("\"down\""), std::string::npos) << "no click reached the window";
    EXPECT_NE(recorded.find("\"keys\":[\"f1\"]"), std::string::npos) << "F1 did not reach it";
    const auto live = DigestLines(ReadFile(out));
    ASSERT_EQ(live.size(), 14u) << ReadFile(out);
    auto replay =
        e2e::RunBinary({"--headless", "--replay", recording.string(), "--digest", "30"}, "");
    ASSERT_EQ(replay.exitCode, 0) << replay.stderrText;
    EXPECT_EQ(DigestLines(replay.stdoutText), live);
}

}  // namespace
