// PinnedReplay: replays a recording through the real binary and checks that it ran to its end
// and printed the pinned digest line, the check every game's pinned round shares.
#pragma once

#include "ScriptRunner.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {

// `pinned` is the whole digest line ("digest 600 <hex>"); `frames` the recording's length.
inline ::testing::AssertionResult ReplaysToPinnedDigest(const std::string& recording,
                                                        const std::string& pinned, int frames,
                                                        const std::string& scratch) {
    auto run = RunBinary({"--headless", "--replay", recording, "--digest", std::to_string(frames),
                          "--data-dir", ScratchDir(scratch).string()},
                         "");
    if (run.exitCode != 0)
        return ::testing::AssertionFailure() << "exit " << run.exitCode << "\n" << run.stderrText;
    if (run.stdoutText.find(pinned + "\n") == std::string::npos)
        return ::testing::AssertionFailure() << "no \"" << pinned << "\" in\n" << run.stdoutText;
    if (run.stdoutText.find("replay: " + std::to_string(frames) + " frames") == std::string::npos)
        return ::testing::AssertionFailure() << "did not run " << frames << " frames\n"
                                             << run.stdoutText;
    return ::testing::AssertionSuccess();
}

}  // namespace e2e
