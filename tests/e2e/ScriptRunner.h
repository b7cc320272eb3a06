// ScriptRunner: runs the real pocket-arcade binary under the driver protocol and checks each
// answer against the "expect" field of its command line.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct Run {
    int exitCode = -1;
    std::vector<nlohmann::json> answers;
    std::string stdoutText;
    std::string stderrText;
};

// A fresh scratch folder for one test.
std::filesystem::path ScratchDir(const std::string& name);

// Runs the binary with `args`, feeding `input` on standard input.
Run RunBinary(const std::vector<std::string>& args, const std::string& input);

// Runs a driver script (lines of JSON) and returns the mismatches between each answer and the
// command's "expect" (empty when all match).
std::vector<std::string> RunScript(const std::filesystem::path& script,
                                   const std::filesystem::path& dataDir,
                                   const std::vector<std::string>& extraArgs = {});

// True when every field of `expected` is in `actual` (objects by key, arrays element by element
// in order as a subsequence, scalars equal).
bool Matches(const nlohmann::json& expected, const nlohmann::json& actual);

}  // namespace e2e
