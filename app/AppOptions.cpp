#include "app/AppOptions.h"

#include "engine/sdl/Fonts.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace arcade {
namespace {

// ---- the checks of values: each gives what is wrong with one, or nothing.

// An empty text would mean "not given" further on (an empty --data-dir fell back to the real
// user's folder), so a flag given an empty value is refused instead.
const CLI::Validator kNotEmpty(
    [](std::string& v) { return v.empty() ? std::string("an empty value is not allowed") : ""; },
    "");

// A decimal whole number of 64 bits without a sign: "-1" or 2^64 would otherwise wrap to
// 2^64 - 1, and "" read as 0.
const CLI::Validator kSeed(
    [](std::string& v) -> std::string {
        uint64_t n = 0;
        const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
        if (v.empty() || error == std::errc::invalid_argument || end != v.data() + v.size())
            return "\"" + v + "\" is not a whole number from 0 to 18446744073709551615";
        if (error == std::errc::result_out_of_range)
            return "\"" + v + "\" is past 18446744073709551615";
        return {};
    },
    "UINT64");

// A finite number in [lo, hi]: NaN passes every comparison-based range check, and casting it
// to the frame count is undefined.
CLI::Validator FiniteIn(double lo, double hi) {
    return CLI::Validator(
        [lo, hi](std::string& v) -> std::string {
            char* end = nullptr;
            const double d = std::strtod(v.c_str(), &end);
            if (v.empty() || end != v.c_str() + v.size()) return "\"" + v + "\" is not a number";
            if (!std::isfinite(d)) return "\"" + v + "\" is not a finite number";
            if (d < lo || d > hi)
                return "\"" + v + "\" is not in [" + CLI::detail::to_string(lo) + ", " +
                       CLI::detail::to_string(hi) + "]";
            return {};
        },
        "FINITE in [" + CLI::detail::to_string(lo) + " - " + CLI::detail::to_string(hi) + "]");
}

// A driver script: "-" or a file that can be read (a folder opened as a stream reads nothing,
// and the run ended at once with exit code 0 and no word).
const CLI::Validator kScript(
    [](std::string& v) -> std::string {
        if (v == "-") return {};
        std::error_code ec;
        const auto status = std::filesystem::status(v, ec);
        if (!std::filesystem::exists(status)) return "\"" + v + "\" does not exist";
        if (std::filesystem::is_directory(status)) return "\"" + v + "\" is a folder, not a script";
        if (std::FILE* f = std::fopen(v.c_str(), "r")) {
            std::fclose(f);
            return {};
        }
        return "\"" + v + "\" cannot be read";
    },
    "FILE or -");

const CLI::Validator kFont(
    [](std::string& v) -> std::string {
        const std::string problem = engine::FontFileProblem(v);
        return problem.empty() ? problem : "\"" + v + "\" " + problem;
    },
    "FONT FILE");

}  // namespace

ParseResult ParseCommandLine(int argc, char** argv) {
    AppOptions o;
    CLI::App app{"Pocket Arcade: six arcade games behind a hub"};
    std::string dataDir, assetDir, scene, drive, screenshot, font, tourDir, record, replay;
    long frames = -1, digest = -1;
    app.add_flag("--headless", o.headless, "Run without a window");
    app.add_option("--data-dir", dataDir, "Folder of the stored settings")->check(kNotEmpty);
    app.add_option("--assets", assetDir, "Folder of the text resources")
        ->check(kNotEmpty)
        ->check(CLI::ExistingDirectory);
    CLI::Option* seed =
        app.add_option("--seed", o.seed, "Seed of the random numbers (0: from the clock)")
            ->check(kSeed);
    CLI::Option* host =
        app.add_option("--host", o.host,
                       "The stand-in host: auto answers at once, record never answers")
            ->check(CLI::IsMember({"auto", "record", "desktop"}));
    CLI::Option* uiType = app.add_option("--ui-type", o.uiType, "Host switch: hub layout (1 or 2)")
                              ->check(CLI::Range(1, 2));
    CLI::Option* video =
        app.add_option("--video", o.video, "Host switch: rewarded videos offered (0 or 1)")
            ->check(CLI::Range(0, 1));
    CLI::Option* comment =
        app.add_option("--comment", o.comment, "Host switch: rating dialog offered (0 or 1)")
            ->check(CLI::Range(0, 1));
    CLI::Option* sceneOption =
        app.add_option("--scene", scene, "Start in this scene instead of the boot scene")
            ->check(kNotEmpty);
    app.add_option("--frames", frames, "Run this many frames, then quit")
        ->check(CLI::Range(0L, 100000000L));
    app.add_option("--dt", o.dt, "Seconds per headless frame")->check(FiniteIn(0.0001, 1.0));
    CLI::Option* driveOption =
        app.add_option("--drive", drive,
                       "Run the driver protocol from a file, or - for standard input")
            ->check(kScript);
    app.add_option("--screenshot", screenshot, "Write a PNG of the last frame to this file")
        ->check(kNotEmpty);
    app.add_option("--font", font, "The CJK font file (default: found through fontconfig)")
        ->check(kFont);
    CLI::Option* tour = app.add_flag(
        "--tour", o.tour, "Run the headless demo tour (what a run without a display does)");
    app.add_option("--tour-dir", tourDir, "Folder for the demo tour's screenshots (default: tour)")
        ->check(kNotEmpty);
    CLI::Option* recordOption =
        app.add_option("--record", record,
                       "Write a recording of the session to this file (docs/replay.md)")
            ->check(kNotEmpty);
    CLI::Option* replayOption =
        app.add_option("--replay", replay,
                       "Play a recording back; it brings its own seed, scene, host and settings")
            ->check(kNotEmpty);
    CLI::Option* digestOption =
        app.add_option("--digest", digest, "Print a digest of the state every N frames")
            ->check(CLI::Range(1L, 100000000L));
    // A replay starts as the recording did: nothing on the command line may say otherwise.
    for (CLI::Option* given :
         {seed, host, uiType, video, comment, sceneOption, driveOption, tour, recordOption})
        replayOption->excludes(given);
    tour->excludes(recordOption);
    tour->excludes(digestOption);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, app.exit(e)};
    }
    if (!dataDir.empty()) o.dataDir = dataDir;
    if (!assetDir.empty()) o.assetDir = assetDir;
    if (!scene.empty()) o.scene = scene;
    if (!drive.empty()) o.drive = drive;
    if (frames >= 0) o.frames = frames;
    if (!screenshot.empty()) o.screenshot = screenshot;
    if (!font.empty()) o.font = font;
    if (!tourDir.empty()) o.tourDir = tourDir;
    if (!record.empty()) o.record = record;
    if (!replay.empty()) o.replay = replay;
    if (digest > 0) o.digest = digest;
    return {o, 0};
}

}  // namespace arcade
