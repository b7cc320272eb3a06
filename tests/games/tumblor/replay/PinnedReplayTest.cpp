// A recorded obstacle run replays to the digest pinned here, in every build: any change to what
// the round does with the same taps shows as a new digest.
//
// The recording (tumblor_round.jsonl, 600 frames) was made by
//   pocket-arcade --headless --host record --seed 1 --scene VRDN
//       --drive tests/games/tumblor/replay/tumblor_round.drive.jsonl
//       --record tests/games/tumblor/replay/tumblor_round.jsonl
// When the round changes on purpose, re-pin: run
//   pocket-arcade --headless --replay tests/games/tumblor/replay/tumblor_round.jsonl --digest 600
// and put its digest line below (record again with the line above if the taps no longer fit).
#include "PinnedReplay.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kPinned = "digest 600 1f106bcc1a675580";

TEST(TumblorRoundReplay, ReplaysToThePinnedDigest) {
    EXPECT_TRUE(e2e::ReplaysToPinnedDigest(RECORDING, kPinned, 600, "tumblor-replay"));
}

}  // namespace
