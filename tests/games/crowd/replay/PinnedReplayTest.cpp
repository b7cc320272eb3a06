// A recorded crowd round in "Gameplay" replays to the digest pinned here, in every build: any
// change to what the round does with the same steering shows as a new digest.
//
// The recording (gameplay_round.jsonl, 600 frames: Play, then the pad steers east, north and
// west) was made by
//   pocket-arcade --headless --host record --seed 1 --scene Gameplay
//       --drive tests/games/crowd/replay/gameplay_round.drive.jsonl
//       --record tests/games/crowd/replay/gameplay_round.jsonl
// When the round changes on purpose, re-pin: run
//   pocket-arcade --headless --replay tests/games/crowd/replay/gameplay_round.jsonl --digest 600
// and put its digest line below.
#include "PinnedReplay.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kPinned = "digest 600 a601d01b63744d56";

TEST(CrowdRoundReplay, ReplaysToThePinnedDigest) {
    EXPECT_TRUE(e2e::ReplaysToPinnedDigest(RECORDING, kPinned, 600, "crowd-replay"));
}

}  // namespace
