// PrefsFileCheck: a look at what lies at the settings file's path before SQLite is let near it,
// so that a named pipe cannot hang the start, and an unreadable file is told from a damaged one.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct PrefsFileFinding {
    enum class Kind {
        Missing,       // nothing there: a fresh file may be made
        Usable,        // a regular file, empty or starting with SQLite's header
        NotADatabase,  // a regular file that holds something else: damaged
        Refused,       // cannot be read or is no regular file (pipe, folder, device): left alone
    };
    Kind kind;
    std::string why;  // for NotADatabase and Refused, a clause for the log
};

// Opens the file (and looks at its -wal and -shm) without blocking and without writing.
PrefsFileFinding InspectPrefsFile(const std::filesystem::path& file);

}  // namespace engine
