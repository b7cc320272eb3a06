// The real binary refuses what it cannot do with a non-zero exit and the reason, rather than
// reporting success: a screenshot the disk does not take, a driver script that is a folder.
#include "../e2e/ScriptRunner.h"

#include <gtest/gtest.h>

TEST(CommandLine, AFailureEndsTheRunWithANonZeroExitAndItsReason) {
    const auto dir = e2e::ScratchDir("command-line");
    const struct {
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {{"--frames", "1", "--screenshot", "/dev/full"},
         "cannot write the screenshot '/dev/full': No space left on device"},
        {{"--drive", dir.string()}, "is a folder, not a script"},
        {{"--frames", "1", "--dt", "nan"}, "\"nan\" is not a finite number"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--headless", "--data-dir", (dir / "data").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const e2e::Run run = e2e::RunBinary(args, "");
        EXPECT_NE(run.exitCode, 0) << c.args.back();
        EXPECT_NE((run.stderrText + run.stdoutText).find(c.reason), std::string::npos)
            << c.args.back() << ": " << run.stderrText;
    }
}
