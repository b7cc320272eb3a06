// Recordings through the real binary: a driven run and the replay of its recording print the
// same digests, the replay leaves the stored settings alone, and a bad recording is refused
// with a clear error.
#include "ScriptRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> DigestLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("digest ", 0) == 0) lines.push_back(line);
    return lines;
}

// Through the hub with the desktop host: its screens, the driver's fixtures (a setting, a host
// call, a host answer) and taps all come back in the replay.
TEST(Replay, ADrivenRunAndTheReplayOfItsRecordingPrintTheSameDigests) {
    auto dir = e2e::ScratchDir("replay-round-trip");
    const std::string recording = (dir / "run.jsonl").string();
    const std::string script = R"({"cmd":"set_pref","key":"Coin","int":1234}
{"cmd":"seconds","s":3.1}
{"cmd":"press","action":"OpenShop"}
{"cmd":"seconds","s":0.5}
{"cmd":"press","action":"CallPay2"}
{"cmd":"frames","n":2}
{"cmd":"press","action":"HostPayConfirm"}
{"cmd":"frames","n":2}
{"cmd":"press","action":"CloseShop"}
{"cmd":"call","method":"show_Inter_Ad"}
{"cmd":"seconds","s":2.5}
{"cmd":"press","action":"HostAdClose"}
{"cmd":"host","message":"GetUIType","arg":"1"}
{"cmd":"press","action":"OnGame6"}
{"cmd":"seconds","s":2}
{"cmd":"tap","x":540,"y":1500}
{"cmd":"seconds","s":1}
{"cmd":"quit"}
)";
    auto live = e2e::RunBinary(
        {"--headless", "--host", "desktop", "--seed", "9", "--data-dir", (dir / "player").string(),
         "--record", recording, "--digest", "30", "--drive", "-"},
        script);
    ASSERT_EQ(live.exitCode, 0) << live.stderrText;
    for (const auto& answer : live.answers) EXPECT_TRUE(answer["ok"].get<bool>()) << answer;
    const auto expected = DigestLines(live.stderrText);  // under the driver: standard error
    ASSERT_GE(expected.size(), 10u) << live.stderrText;

    const auto settings = dir / "replayer" / "settings.db";
    for (int run = 0; run < 2; ++run) {
        auto replay = e2e::RunBinary({"--headless", "--replay", recording, "--digest", "30",
                                      "--data-dir", (dir / "replayer").string()},
                                     "");
        ASSERT_EQ(replay.exitCode, 0) << replay.stderrText;
        EXPECT_EQ(DigestLines(replay.stdoutText), expected) << "replay " << run;
        EXPECT_FALSE(std::filesystem::exists(settings)) << "a replay keeps its settings in memory";
    }
}

TEST(Replay, ABadRecordingGetsAClearErrorAndNoCrash) {
    auto dir = e2e::ScratchDir("replay-bad");
    const std::string header = R"({"recording":"pocket-arcade","version":1,"seed":1,)";
    struct Case {
        std::string name, text, says;
    } cases[] = {
        {"garbage",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         "not a recording"},
        {"cut", header + "\"flags\":{}}\n{\"f\":0,\"dt\":0.0166", "line 2"},
        {"host", header + "\"flags\":{\"host\":\"phone\"}}\n{\"end\":0}\n", "phone"},
        {"switch", header + "\"flags\":{\"ui_type\":\"9\"}}\n{\"end\":0}\n", "ui_type"},
        {"scene", header + "\"flags\":{\"scene\":\"Nowhere\"}}\n{\"end\":0}\n", "Nowhere"},
    };
    for (const Case& c : cases) {
        const auto file = dir / (c.name + ".jsonl");
        std::ofstream(file, std::ios::binary) << c.text;
        auto run = e2e::RunBinary({"--headless", "--replay", file.string()}, "");
        EXPECT_EQ(run.exitCode, 2) << c.name << "\n" << run.stderrText;
        EXPECT_NE(run.stderrText.find("error: "), std::string::npos) << c.name;
        EXPECT_NE(run.stderrText.find(c.says), std::string::npos) << c.name << run.stderrText;
    }
    auto missing = e2e::RunBinary({"--headless", "--replay", (dir / "none.jsonl").string()}, "");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.stderrText.find("none.jsonl"), std::string::npos);
    // A replay starts as the recording did: a seed of its own is refused.
    auto seeded =
        e2e::RunBinary({"--headless", "--replay", (dir / "cut.jsonl").string(), "--seed", "3"}, "");
    EXPECT_NE(seeded.exitCode, 0);
    EXPECT_NE(seeded.stderrText.find("--seed"), std::string::npos) << seeded.stderrText;
}

}  // namespace
