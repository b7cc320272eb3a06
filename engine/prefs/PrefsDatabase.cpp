#include "engine/prefs/PrefsDatabase.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <type_traits>

namespace engine {

namespace {

// The kind column holds the value's index in PrefValue.
constexpr int64_t kIntKind = 0;
constexpr int64_t kFloatKind = 1;
constexpr int64_t kStringKind = 2;
static_assert(std::is_same_v<std::variant_alternative_t<kIntKind, PrefValue>, int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<kFloatKind, PrefValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kStringKind, PrefValue>, std::string>);

constexpr int64_t kSchemaVersion = 1;

// STRICT keeps every value in the storage class it was written with (a REAL stays a REAL).
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY)"
    " STRICT, WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// Commits run at the end of a frame: better to fail and retry next frame than stall the game
// while another process holds the file.
constexpr int kBusyTimeoutMs = 100;

std::string QueryText(const sqlite::Connection& db, std::string_view sql) {
    sqlite::Statement query(db, sql);
    return query.Next() ? query.Text(0) : std::string();
}

int64_t QueryInt(const sqlite::Connection& db, std::string_view sql) {
    sqlite::Statement query(db, sql);
    return query.Next() ? query.Int(0) : 0;
}

// SQLite deletes a -wal file it cannot make sense of, even beside a main file that is not a
// database at all; so a file without SQLite's header is turned away before SQLite sees it.
void CheckHeader(const std::filesystem::path& file) {
    constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its terminating zero
    char header[sizeof kMagic] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(header, sizeof header);
    // Missing, unreadable or empty: SQLite makes a fresh database or reports why it cannot.
    if (in.gcount() == 0) return;
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0) {
        throw sqlite::Error(SQLITE_NOTADB, "not a database file");
    }
}

// Opens the file and checks it before anything writes to it, so a rejected file is moved aside
// exactly as it was found.
sqlite::Connection OpenChecked(const std::filesystem::path& file) {
    CheckHeader(file);
    sqlite::Connection db(file);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        throw sqlite::Error(SQLITE_READONLY, "the file is read-only");
    }
    if (const std::string verdict = QueryText(db, "PRAGMA integrity_check(1)"); verdict != "ok") {
        throw sqlite::Error(SQLITE_CORRUPT, "integrity check failed: " + verdict);
    }
    const int64_t version = QueryInt(db, "PRAGMA user_version");
    const bool fresh = version == 0 && QueryInt(db, "SELECT count(*) FROM sqlite_schema") == 0;
    if (!fresh && version == 0) {
        throw sqlite::Error(SQLITE_NOTADB, "not a settings database: it holds other tables");
    }
    if (!fresh && version != kSchemaVersion) {
        throw sqlite::Error(SQLITE_NOTADB, "settings schema version " + std::to_string(version) +
                                               " is not one this build reads");
    }
    if (QueryText(db, "PRAGMA journal_mode = WAL") != "wal") {
        throw sqlite::Error(SQLITE_CANTOPEN, "cannot keep a write-ahead log beside the file");
    }
    // With WAL, NORMAL cannot corrupt the file and loses no commit when the process dies; only a
    // power cut may lose the last commits.
    db.Exec("PRAGMA synchronous = NORMAL");
    if (fresh) db.Exec(kCreateSchema);
    return db;
}

PrefValue Decode(const sqlite::Statement& row) {
    const int64_t kind = row.Int(1);
    const int type = row.Type(2);
    if (kind == kIntKind && type == SQLITE_INTEGER) {
        const int64_t value = row.Int(2);
        if (value >= std::numeric_limits<int32_t>::min() &&
            value <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(value);
        }
    }
    if (kind == kFloatKind && type == SQLITE_FLOAT) return static_cast<float>(row.Double(2));
    // SQLite has no NaN: it stores one as NULL.
    if (kind == kFloatKind && type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (kind == kStringKind && type == SQLITE_TEXT) return row.Text(2);
    throw sqlite::Error(SQLITE_CORRUPT, "the value of key \"" + row.Text(0) + "\" is malformed");
}

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file)
    : db_(OpenChecked(file)),
      begin_(db_, "BEGIN IMMEDIATE"),
      commit_(db_, "COMMIT"),
      upsert_(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"),
      erase_(db_, "DELETE FROM prefs WHERE key = ?1"),
      clear_(db_, "DELETE FROM prefs") {}

std::vector<std::pair<std::string, PrefValue>> PrefsDatabase::ReadAll() const {
    std::vector<std::pair<std::string, PrefValue>> rows;
    sqlite::Statement query(db_, "SELECT key, kind, value FROM prefs");
    while (query.Next()) rows.emplace_back(query.Text(0), Decode(query));
    return rows;
}

void PrefsDatabase::Write(bool clearAll, std::span<const Change> changes) {
    begin_.Run();
    try {
        if (clearAll) clear_.Run();
        for (const Change& change : changes) {
            if (!change.value) {
                erase_.BindText(1, change.key);
                erase_.Run();
                continue;
            }
            upsert_.BindText(1, change.key);
            upsert_.BindInt(2, static_cast<int64_t>(change.value->index()));
            if (const auto* i = std::get_if<int32_t>(change.value)) {
                upsert_.BindInt(3, *i);
            } else if (const auto* f = std::get_if<float>(change.value)) {
                if (std::isnan(*f)) {
                    upsert_.BindNull(3);
                } else {
                    upsert_.BindDouble(3, *f);
                }
            } else {
                upsert_.BindText(3, std::get<std::string>(*change.value));
            }
            upsert_.Run();
        }
        commit_.Run();
    } catch (const sqlite::Error&) {
        // Leave the file as it was before this batch; the caller keeps the changes to retry.
        if (!sqlite3_get_autocommit(db_.get())) {
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

}  // namespace engine
