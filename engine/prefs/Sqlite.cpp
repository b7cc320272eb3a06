#include "engine/prefs/Sqlite.h"

namespace engine::sqlite {

namespace {

Error MakeError(sqlite3* db, int rc, std::string_view doing) {
    std::string what(doing);
    what += ": ";
    what += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return Error(rc & 0xff, what);
}

}  // namespace

Connection::Connection(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);  // SQLite hands out a handle even when opening fails; it must be closed
    if (rc != SQLITE_OK) throw MakeError(db, rc, "open");
    sqlite3_extended_result_codes(db, 1);
}

void Connection::Exec(const char* sql) const {
    const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw MakeError(db_.get(), rc, sql);
}

Statement::Statement(const Connection& db, std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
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
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_.get(), column)));
}

void Statement::Check(int rc, std::string_view doing) const {
    if (rc != SQLITE_OK) throw MakeError(sqlite3_db_handle(stmt_.get()), rc, doing);
}

}  // namespace engine::sqlite
