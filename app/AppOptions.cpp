#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace arcade {

ParseResult ParseCommandLine(int argc, char** argv) {
    AppOptions o;
    CLI::App app{"Pocket Arcade: six arcade games behind a hub"};
    std::string dataDir, assetDir, scene, drive, screenshot, font, tourDir, record, replay;
    long frames = -1, digest = -1;
    app.add_flag("--headless", o.headless, "Run without a window");
    app.add_option("--data-dir", dataDir, "Folder of the stored settings");
    app.add_option("--assets", assetDir, "Folder of the text resources")
        ->check(CLI::ExistingDirectory);
    CLI::Option* seed =
        app.add_option("--seed", o.seed, "Seed of the random numbers (0: from the clock)");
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
        app.add_option("--scene", scene, "Start in this scene instead of the boot scene");
    app.add_option("--frames", frames, "Run this many frames, then quit")
        ->check(CLI::Range(0L, 100000000L));
    app.add_option("--dt", o.dt, "Seconds per headless frame")->check(CLI::Range(0.0001f, 1.0f));
    CLI::Option* driveOption = app.add_option(
        "--drive", drive, "Run the driver protocol from a file, or - for standard input");
    app.add_option("--screenshot", screenshot, "Write a PNG of the last frame to this file");
    app.add_option("--font", font, "The CJK font file (default: found through fontconfig)")
        ->check(CLI::ExistingFile);
    CLI::Option* tour = app.add_flag(
        "--tour", o.tour, "Run the headless demo tour (what a run without a display does)");
    app.add_option("--tour-dir", tourDir, "Folder for the demo tour's screenshots (default: tour)");
    CLI::Option* recordOption = app.add_option(
        "--record", record, "Write a recording of the session to this file (docs/replay.md)");
    CLI::Option* replayOption =
        app.add_option("--replay", replay,
                       "Play a recording back; it brings its own seed, scene, host and settings");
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
