// A recorded snowball round in the arena "s1" replays to the digest pinned here, in every build:
// any change to what the round does with the same stick moves shows as a new digest.
//
// The recording (s1_round.jsonl, 600 frames) was made by
//   pocket-arcade --headless --host record --seed 1 --scene s1
//       --drive tests/games/snowball/replay/s1_round.drive.jsonl
//       --record tests/games/snowball/replay/s1_round.jsonl
// When the arena changes on purpose, re-pin: run
//   pocket-arcade --headless --replay tests/games/snowball/replay/s1_round.jsonl --digest 600
// and put its digest line below (record again with the line above if the moves no longer fit).
#include "PinnedReplay.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kPinned = "digest 600 aceb306e56d18ad1";

TEST(SnowballRoundReplay, ReplaysToThePinnedDigest) {
    EXPECT_TRUE(e2e::ReplaysToPinnedDigest(RECORDING, kPinned, 600, "snowball-replay"));
}

}  // namespace
