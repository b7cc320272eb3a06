#include "engine/prefs/PrefsDatabase.h"

#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>
#include <variant>

#include "engine/prefs/PrefsFileCheck.h"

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

using Fault = PrefsOpenError::Fault;

// Runs `open`, giving SQLite's failures the fault that says what may be done with the file.
template <class Open>
auto Classified(Open open) {
    try {
        return open();
    } catch (const sqlite::Error& e) {
        const bool damaged = e.code() == SQLITE_NOTADB || e.code() == SQLITE_CORRUPT;
        throw PrefsOpenError(damaged ? Fault::Damaged : Fault::Failed, e.what());
    }
}

// Throws for anything SQLite should not be given: a pipe, a folder, an unreadable file, bytes
// that are no database. Gives whether a file is there.
bool Inspect(const std::filesystem::path& file) {
    const PrefsFileFinding found = InspectPrefsFile(file);
    switch (found.kind) {
        case PrefsFileFinding::Kind::Missing:
            return false;
        case PrefsFileFinding::Kind::Usable:
            return true;
        case PrefsFileFinding::Kind::NotADatabase:
            throw PrefsOpenError(Fault::Damaged, found.why);
        case PrefsFileFinding::Kind::Refused:
            throw PrefsOpenError(Fault::Refused, found.why);
    }
    return true;
}

// The checks reading and writing share. Gives whether the file is a fresh one, with no table.
bool CheckContents(const sqlite::Connection& db) {
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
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
    return fresh;
}

// Opens the file and checks it before anything writes to it, so a rejected file is moved aside
// exactly as it was found.
sqlite::Connection OpenChecked(const std::filesystem::path& file) {
    Inspect(file);
    return Classified([&] {
        sqlite::Connection db(file);
        // SQLite opens a file it may not write read-only without a word.
        if (sqlite3_db_readonly(db.get(), "main") == 1) {
            throw sqlite::Error(SQLITE_READONLY, "the file is read-only");
        }
        bool fresh = false;
        try {
            fresh = CheckContents(db);
        } catch (const sqlite::Error& e) {
            // A writable file in a folder that is not: SQLite cannot make the log's index.
            if (e.code() != SQLITE_READONLY) throw;
            throw sqlite::Error(SQLITE_READONLY,
                                std::string("its folder is read-only (") + e.what() + ")");
        }
        if (QueryText(db, "PRAGMA journal_mode = WAL") != "wal") {
            throw sqlite::Error(SQLITE_CANTOPEN, "cannot keep a write-ahead log beside the file");
        }
        // With WAL, NORMAL cannot corrupt the file and loses no commit when the process dies;
        // only a power cut may lose the last commits.
        db.Exec("PRAGMA synchronous = NORMAL");
        if (fresh) db.Exec(kCreateSchema);
        return db;
    });
}

const char* StorageName(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real number";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "NULL";
    }
}

// One row as this store wrote it, or why it is not.
std::variant<PrefValue, std::string> Decode(const sqlite::Statement& row) {
    const int64_t kind = row.Int(1);
    const int type = row.Type(2);
    if (kind == kIntKind && type == SQLITE_INTEGER) {
        const int64_t value = row.Int(2);
        if (value >= std::numeric_limits<int32_t>::min() &&
            value <= std::numeric_limits<int32_t>::max()) {
            return PrefValue(static_cast<int32_t>(value));
        }
        return "the integer " + std::to_string(value) + " does not fit in 32 bits";
    }
    if (kind == kFloatKind && type == SQLITE_FLOAT) {
        return PrefValue(static_cast<float>(row.Double(2)));
    }
    // SQLite has no NaN: it stores one as NULL.
    if (kind == kFloatKind && type == SQLITE_NULL) {
        return PrefValue(std::numeric_limits<float>::quiet_NaN());
    }
    if (kind == kStringKind && type == SQLITE_TEXT) return PrefValue(row.Text(2));
    if (row.Type(1) != SQLITE_INTEGER || kind < kIntKind || kind > kStringKind) {
        const std::string given = row.Type(1) == SQLITE_NULL ? "NULL" : row.Text(1);
        return "its kind " + given + " is none this store knows";
    }
    constexpr const char* kKindNames[] = {"an integer", "a float", "a string"};
    return std::string("it should hold ") + kKindNames[kind] + " but holds " + StorageName(type);
}

PrefsRows ReadRows(const sqlite::Connection& db) {
    PrefsRows rows;
    sqlite::Statement query(db, "SELECT key, kind, value FROM prefs");
    while (query.Next()) {
        std::variant<PrefValue, std::string> value = Decode(query);
        if (auto* good = std::get_if<PrefValue>(&value)) {
            rows.good.emplace_back(query.Text(0), std::move(*good));
        } else {
            rows.bad.push_back({query.Text(0), std::get<std::string>(std::move(value))});
        }
    }
    return rows;
}

PrefsRows ReadWith(const std::filesystem::path& file, sqlite::OpenMode mode) {
    sqlite::Connection db(file, mode);
    return CheckContents(db) ? PrefsRows{} : ReadRows(db);
}

// Whether a -wal beside the file may hold commits that are not in the file itself.
bool HasLog(const std::filesystem::path& file) {
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code error;
    const auto size = std::filesystem::file_size(log, error);
    return !error && size > 0;
}

}  // namespace

PrefsRows PrefsDatabase::ReadOnly(const std::filesystem::path& file) {
    if (!Inspect(file)) throw PrefsOpenError(Fault::Failed, "there is no file to read");
    return Classified([&] {
        try {
            return ReadWith(file, sqlite::OpenMode::ReadOnly);
        } catch (const sqlite::Error& e) {
            // Reading a write-ahead-logged file needs its -shm, which a folder that cannot be
            // written does not let SQLite make. With no log to replay the file alone is exact.
            const bool noIndex = e.code() == SQLITE_CANTOPEN || e.code() == SQLITE_READONLY;
            if (!noIndex || HasLog(file)) throw;
            return ReadWith(file, sqlite::OpenMode::Immutable);
        }
    });
}

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file)
    : db_(OpenChecked(file)),
      begin_(db_, "BEGIN IMMEDIATE"),
      commit_(db_, "COMMIT"),
      upsert_(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"),
      erase_(db_, "DELETE FROM prefs WHERE key = ?1"),
      clear_(db_, "DELETE FROM prefs") {}

PrefsRows PrefsDatabase::ReadAll() const {
    return Classified([&] { return ReadRows(db_); });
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
