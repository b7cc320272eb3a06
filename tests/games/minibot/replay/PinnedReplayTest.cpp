// A recorded round of the mini-bot arena replays to the digest pinned here, in every build: any
// change to what the round does with the same taps and stick moves shows as a new digest.
//
// The recording (qmtb_round.jsonl, 1200 frames: the start tap, then 20 s of steering, past the
// 16 s in which nobody can be eliminated) was made by
//   pocket-arcade --headless --host record --seed 1 --scene QMTB
//       --drive tests/games/minibot/replay/qmtb_round.drive.jsonl
//       --record tests/games/minibot/replay/qmtb_round.jsonl
// When the arena changes on purpose, re-pin: run
//   pocket-arcade --headless --replay tests/games/minibot/replay/qmtb_round.jsonl --digest 1200
// and put its digest line below (record again with the line above if the moves no longer fit).
#include "PinnedReplay.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kPinned = "digest 1200 adf18cf25ede1e2e";

TEST(MinibotRoundReplay, ReplaysToThePinnedDigest) {
    EXPECT_TRUE(e2e::ReplaysToPinnedDigest(RECORDING, kPinned, 1200, "minibot-replay"));
}

}  // namespace
