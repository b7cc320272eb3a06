// A recorded keeper round in "scene" replays to the digest pinned here, in every build: any
// change to what the round does with the same drags shows as a new digest.
//
// The recording (keeper_round.jsonl, 600 frames) was made by
//   pocket-arcade --headless --host record --seed 1 --scene scene
//       --drive tests/games/keeper/replay/keeper_round.drive.jsonl
//       --record tests/games/keeper/replay/keeper_round.jsonl
// When the round changes on purpose, re-pin: run
//   pocket-arcade --headless --replay tests/games/keeper/replay/keeper_round.jsonl --digest 600
// and put its digest line below (record again with the line above if the drags no longer fit).
#include "PinnedReplay.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kPinned = "digest 600 d4649e181b8636ca";

TEST(KeeperRoundReplay, ReplaysToThePinnedDigest) {
    EXPECT_TRUE(e2e::ReplaysToPinnedDigest(RECORDING, kPinned, 600, "keeper-replay"));
}

}  // namespace
