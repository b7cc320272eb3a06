// Thin RAII over the SQLite C API, just what the settings database needs.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::sqlite {

// A failed SQLite call. It keeps the primary result code so that callers can tell a file that is
// only busy from one that is unusable.
class Error : public std::runtime_error {
public:
    Error(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// How a connection opens its file.
enum class OpenMode {
    ReadWriteCreate,  // read-write, the file created if missing; read-only if SQLite must
    ReadOnly,
    // Read-only, and SQLite takes the file to be unchanging: no locks, no -shm, and any -wal
    // ignored. The one way to read a write-ahead-logged file in a folder that cannot be
    // written, and exact only while no -wal holds commits.
    Immutable,
};

// An open connection to a database file.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file,
                        OpenMode mode = OpenMode::ReadWriteCreate);
    sqlite3* get() const { return db_.get(); }
    // Runs statements that yield no rows.
    void Exec(const char* sql) const;

private:
    struct Close {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
    };
    std::unique_ptr<sqlite3, Close> db_;
};

// A prepared statement, kept for reuse. Text bound to it must stay alive until Run or Next ends.
class Statement {
public:
    Statement(const Connection& db, std::string_view sql);

    void BindInt(int index, int64_t value);
    void BindDouble(int index, double value);
    void BindText(int index, std::string_view value);
    void BindNull(int index);

    // Steps a statement to its end, then clears it for the next use.
    void Run();
    // Steps a query: true while it yields a row.
    bool Next();

    int Type(int column) const { return sqlite3_column_type(stmt_.get(), column); }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_.get(), column); }
    double Double(int column) const { return sqlite3_column_double(stmt_.get(), column); }
    std::string Text(int column) const;

private:
    void Check(int rc, std::string_view doing) const;

    struct Finalize {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };
    std::unique_ptr<sqlite3_stmt, Finalize> stmt_;
};

}  // namespace engine::sqlite
