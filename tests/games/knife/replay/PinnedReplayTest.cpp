// A recorded knife round replays to the digest pinned here, in every build: any change to what
// the round does with the same taps shows as a new digest.
//
// The recording (knife_round.jsonl, 600 frames) was made by
//   pocket-arcade --headless --host record --seed 1 --scene 1.Game
//       --drive tests/games/knife/replay/knife_round.drive.jsonl
//       --record tests/games/knife/replay/knife_round.jsonl
// When the round changes on purpose, re-pin: run
//   pocket-arcade --headless --replay tests/games/knife/replay/knife_round.jsonl --digest 600
// and put its digest line below (record again with the line above if the taps no longer fit).
#include "ScriptRunner.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kPinned = "digest 600 f45906f38d063798";

TEST(KnifeRoundReplay, ReplaysToThePinnedDigest) {
    auto run = e2e::RunBinary({"--headless", "--replay", RECORDING, "--digest", "600", "--data-dir",
                               e2e::ScratchDir("knife-replay").string()},
                              "");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.stdoutText.find(std::string(kPinned) + "\n"), std::string::npos)
        << run.stdoutText;
    EXPECT_NE(run.stdoutText.find("replay: 600 frames"), std::string::npos) << run.stdoutText;
}

}  // namespace
