// PrefsDatabase: the SQLite file behind a PrefsStore. It checks the file on open, reads every
// setting, and writes each batch of changes in one transaction.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/Sqlite.h"

namespace engine {

class PrefsDatabase {
public:
    // One key to write: its new value, or nullptr when the key was deleted.
    struct Change {
        std::string_view key;
        const PrefValue* value;
    };

    // Opens the file, creating it when missing. Throws sqlite::Error when the file is not a
    // settings database this build can use (not a database, damaged, another schema) or cannot
    // be opened; it does not write to a file it rejects.
    explicit PrefsDatabase(const std::filesystem::path& file);

    // Every stored setting. Throws sqlite::Error on a row this store would never have written.
    std::vector<std::pair<std::string, PrefValue>> ReadAll() const;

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
