// ParseCommandLine: a bad flag value is refused with its reason and a non-zero exit code before
// anything runs, never taken as something else (an empty data folder as the real user's, NaN as
// a step, -1 as the largest seed).
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Runs the parser as main would, with a program name in front. The arguments are taken by value
// because argv needs writable text; the pointers go into those strings, so `args` must not change
// once argv is filled.
arcade::ParseResult Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "pocket-arcade");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return arcade::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

// Each case needs a flag and a value, as the messages below print both.
TEST(Options, ABadValueIsRefusedWithItsReason) {
    // The folder is really created, so a path to it is refused for being a folder and not for
    // being absent.
    const auto folder = std::filesystem::path(ARCADE_TEST_TMP) / "options";
    std::filesystem::create_directories(folder);
    const struct {
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {{"--dt", "nan"}, "\"nan\" is not a finite number"},
        {{"--dt", "-inf"}, "\"-inf\" is not a finite number"},
        {{"--dt", "0"}, "is not in [0.0001, 1]"},
        {{"--dt", "1.5"}, "is not in [0.0001, 1]"},
        {{"--dt", "0.1x"}, "\"0.1x\" is not a number"},
        {{"--dt", ""}, "\"\" is not a number"},
        {{"--data-dir", ""}, "an empty value is not allowed"},
        {{"--scene", ""}, "an empty value is not allowed"},
        {{"--screenshot", ""}, "an empty value is not allowed"},
        {{"--tour-dir", ""}, "an empty value is not allowed"},
        {{"--seed", ""}, "\"\" is not a whole number"},
        {{"--seed", "-1"}, "\"-1\" is not a whole number"},
        {{"--seed", "+1"}, "\"+1\" is not a whole number"},
        {{"--seed", "1e3"}, "\"1e3\" is not a whole number"},
        {{"--seed", "18446744073709551616"}, "is past 18446744073709551615"},
        {{"--drive", folder.string()}, "is a folder, not a script"},
        {{"--drive", "/no/such/script"}, "does not exist"},
        {{"--font", "/dev/null"}, "is a device, not a font file"},
        {{"--font", folder.string()}, "is a folder, not a font file"},
        {{"--font", "/no/such/font.ttf"}, "does not exist"},
        {{"--font", NOT_A_FONT}, "is not a font SDL_ttf can open"},
        {{"--frames", "nan"}, "--frames"},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        // The reason goes to stderr, so the capture is started and collected around each parse; a
        // text from one case can't satisfy the next.
        const arcade::ParseResult r = Parse(c.args);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(r.options) << c.args[0] << " " << c.args[1];
        EXPECT_NE(r.exitCode, 0) << c.args[0] << " " << c.args[1];
        EXPECT_NE(said.find(c.reason), std::string::npos)
            << c.args[0] << " \"" << c.args[1] << "\" said: " << said;
    }
}

// Takes the values at the edge: 0.0001 is the smallest step allowed, and the seed is the largest
// 64-bit number, one below the value refused above. A drive of "-" passes although no such file
// exists. The font must be installed where the test runs, since a missing one is refused.
TEST(Options, GoodValuesAreTaken) {
    const arcade::ParseResult r =
        Parse({"--dt", "0.0001", "--seed", "18446744073709551615", "--data-dir", "d", "--drive",
               "-", "--font", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"});
    ASSERT_TRUE(r.options);
    EXPECT_FLOAT_EQ(r.options->dt, 0.0001f);
    EXPECT_EQ(r.options->seed, UINT64_MAX);
    EXPECT_EQ(r.options->dataDir, std::filesystem::path("d"));
    EXPECT_EQ(r.options->drive, "-");
}
