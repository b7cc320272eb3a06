// AppOptions: what the command line asks of a run of pocket-arcade.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace arcade {

struct AppOptions {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assetDir;
    uint64_t seed = 0;
    std::string host;  // "auto", "record" or "desktop"; empty picks the default
    int uiType = 1;
    int video = 0;
    int comment = 0;
    std::optional<std::string> scene;
    std::optional<long> frames;
    float dt = 1.0f / 60.0f;
    std::optional<std::string> drive;                 // a file, or "-" for standard input
    std::optional<std::filesystem::path> screenshot;  // written after the run's last frame
    std::optional<std::filesystem::path> font;        // the CJK font file, else fontconfig's
    bool tour = false;                                // the headless demo tour
    std::filesystem::path tourDir = "tour";           // where the tour writes its pictures
    std::optional<std::filesystem::path> record;      // the session is written here as it runs
    std::optional<std::filesystem::path> replay;      // a recording to play back
    std::optional<long> digest;                       // a digest line every this many frames
};

// Parses argv. On --help or a bad command line it prints the reason and gives the exit code.
struct ParseResult {
    std::optional<AppOptions> options;
    int exitCode = 0;
};
ParseResult ParseCommandLine(int argc, char** argv);

}  // namespace arcade
