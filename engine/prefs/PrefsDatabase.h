// PrefsDatabase: the SQLite file behind a PrefsStore. It checks the file on open, reads every
// setting, and writes each batch of changes in one transaction.
#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/Sqlite.h"

namespace engine {

// Why a settings file was not opened, sorted by what may be done with the file.
class PrefsOpenError : public std::runtime_error {
public:
    enum class Fault {
        Damaged,  // not a database, failing its integrity check, another schema: move it aside
        Refused,  // cannot be read, or no regular file: leave it alone
        Failed,   // anything else (cannot be written, busy, full disk): it may still be read
    };
    PrefsOpenError(Fault fault, const std::string& what) : runtime_error(what), fault_(fault) {}
    Fault fault() const { return fault_; }

private:
    Fault fault_;
};

// What a settings file holds: the rows this store can use, and the ones it cannot, with why.
struct PrefsRows {
    struct Bad {
        std::string key;
        std::string why;
    };
    std::vector<std::pair<std::string, PrefValue>> good;
    std::vector<Bad> bad;
};

class PrefsDatabase {
public:
    // One key to write: its new value, or nullptr when the key was deleted.
    struct Change {
        std::string_view key;
        const PrefValue* value;
    };

    // Opens the file for writing, creating it when missing. Throws PrefsOpenError when the file
    // cannot be written or is not a settings database this build can use; it does not write to
    // a file it rejects.
    explicit PrefsDatabase(const std::filesystem::path& file);

    // Reads a file that cannot be written, making and changing nothing. Throws PrefsOpenError.
    static PrefsRows ReadOnly(const std::filesystem::path& file);

    // Every stored row. Throws PrefsOpenError when the read fails.
    PrefsRows ReadAll() const;

    // Applies the changes, after deleting every row first when `clearAll`, in one transaction.
    // Throws sqlite::Error on failure, with the file left as it was.
    void Write(bool clearAll, std::span<const Change> changes);

private:
    sqlite::Connection db_;
    sqlite::Statement begin_;
    sqlite::Statement commit_;
    sqlite::Statement upsert_;
    sqlite::Statement erase_;
    sqlite::Statement clear_;
};

}  // namespace engine
