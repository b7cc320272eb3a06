/*
 * Turns SQLite's handle-and-result-code interface into objects that own their handles and throw an
 * Error carrying SQLite's message. A Connection opens the file, and each Statement compiled on it
 * is then bound and either run once or stepped row by row. Handles go into their owners before the
 * result is tested, so a constructor that throws still releases them. Statements must be gone
 * before their Connection, because sqlite3_close refuses to close while one is left.
 */
#include "engine/prefs/Sqlite.h"

namespace engine::sqlite {

namespace {

Error MakeError(sqlite3* db, int rc, std::string_view doing) {
    std::string what(doing);
    what += ": ";
    what += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // Extended codes carry the primary code in their low byte: 1544 (SQLITE_READONLY_DIRECTORY) is
    // 0x608, which becomes 8 (SQLITE_READONLY).
    return Error(rc & 0xff, what);
}

// "file:" and the path with every byte outside a safe set percent-encoded, so that a "?" or a
// "#" in a folder name is not read as the start of the URI's parameters.
std::string FileUri(const std::filesystem::path& file, std::string_view parameters) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : file.string()) {
        // Unsigned, or a byte above 0x7F could turn negative and index before kHex. For "?", 0x3F,
        // the halves 3 and 15 give "%3F".
        const auto byte = static_cast<unsigned char>(c);
        const bool safe = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                          (byte >= '0' && byte <= '9') || c == '/' || c == '.' || c == '-' ||
                          c == '_' || c == '~';
        if (safe) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        }
    }
    uri += '?';
    uri += parameters;
    return uri;
}

}  // namespace

Connection::Connection(const std::filesystem::path& file, OpenMode mode) {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    switch (mode) {
        case OpenMode::ReadWriteCreate:
            rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
            break;
        case OpenMode::ReadOnly:
            rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
            break;
        case OpenMode::Immutable:
            rc = sqlite3_open_v2(FileUri(file, "immutable=1").c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            break;
    }
    db_.reset(db);  // SQLite hands out a handle even when opening fails; it must be closed
    if (rc != SQLITE_OK) throw MakeError(db, rc, "open");
    // From here on failures return extended codes, which MakeError cuts back to primary ones.
    sqlite3_extended_result_codes(db, 1);
}

void Connection::Exec(const char* sql) const {
    const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw MakeError(db_.get(), rc, sql);
}

Statement::Statement(const Connection& db, std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    // The length is passed along, so the view needs no terminating zero. With no tail pointer,
    // only the first statement in the text is compiled.
    const int rc = sqlite3_prepare_v3(db.get(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    stmt_.reset(stmt);
    if (rc != SQLITE_OK) throw MakeError(db.get(), rc, sql);
}

void Statement::BindInt(int index, int64_t value) {
    Check(sqlite3_bind_int64(stmt_.get(), index, value), "bind");
}

void Statement::BindDouble(int index, double value) {
    Check(sqlite3_bind_double(stmt_.get(), index, value), "bind");
}

void Statement::BindText(int index, std::string_view value) {
    // An empty view may have no data pointer, which SQLite would bind as NULL instead of "".
    const char* data = value.data() ? value.data() : "";
    Check(sqlite3_bind_text64(stmt_.get(), index, data, value.size(), SQLITE_STATIC, SQLITE_UTF8),
          "bind");
}

void Statement::BindNull(int index) {
    Check(sqlite3_bind_null(stmt_.get(), index), "bind");
}

void Statement::Run() {
    const int rc = sqlite3_step(stmt_.get());
    // Reset and cleared before the result is checked, so the statement can be used again even when
    // this throws. A row counts as success and is discarded.
    sqlite3_reset(stmt_.get());
    sqlite3_clear_bindings(stmt_.get());  // bound text is not copied: drop it before it dangles
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) Check(rc, sqlite3_sql(stmt_.get()));
}

bool Statement::Next() {
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Check(rc, sqlite3_sql(stmt_.get()));
    return false;
}

std::string Statement::Text(int column) const {
    // The text is fetched before its size, so the size counts UTF-8 bytes after any conversion.
    // SQL NULL gives an empty string, and the copy outlives the next step.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_.get(), column)));
}

void Statement::Check(int rc, std::string_view doing) const {
    if (rc != SQLITE_OK) throw MakeError(sqlite3_db_handle(stmt_.get()), rc, doing);
}

}  // namespace engine::sqlite
