// PrefsStore: the key-value store behind the stored settings. Reads come from memory; changes are
// saved to a SQLite file in one transaction per Commit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace engine {

// Thrown by a set the store refuses; the store is left unchanged.
struct PrefsError : std::runtime_error {
    using runtime_error::runtime_error;
};

class PrefsDatabase;
struct PrefsRows;

class PrefsStore {
public:
    static constexpr std::size_t kMaxKeyBytes = 1024;
    static constexpr std::size_t kMaxStringBytes = 1024 * 1024;

    // Opens or creates the settings file. Never throws, and never loses a committed value:
    // - a damaged file (not a database, failing its integrity check, another schema) is renamed
    //   to "<file>.corrupt-YYYYMMDD-HHMMSS" (with its -wal and -shm) and the store starts empty
    //   on a fresh file;
    // - rows this store would never have written are dropped and logged, the file copied aside
    //   under that name first, and the good rows kept;
    // - a file that reads but cannot be written (read-only file, folder or disk; a full disk) is
    //   read, and the store keeps its changes in memory only for this run;
    // - a file that cannot be read (no rights, a pipe or a folder in its place, held by another
    //   process) is left alone and the store starts empty in memory only.
    // Each case is logged once.
    explicit PrefsStore(std::filesystem::path file);
    // A store in memory only.
    PrefsStore();
    // Commits what is pending; logs an error when that fails.
    ~PrefsStore();

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // A key missing or holding another type reads as `def`.
    int32_t GetInt(std::string_view key, int32_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;

    // Visible to reads at once, written by the next Commit. Throw PrefsError for a key over
    // kMaxKeyBytes or a string over kMaxStringBytes.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last commit in one transaction. When the write fails it logs
    // (once for each cause until a commit works again) and keeps the changes for the next Commit.
    // A store in memory only drops them.
    void Commit();
    // Whether changes wait for a commit that can write them: a store in memory only has none.
    bool HasUnsavedChanges() const;

    // Every setting, sorted by key.
    std::vector<std::pair<std::string, PrefValue>> All() const;

    // The file asked for; empty for a store made in memory only.
    const std::filesystem::path& file() const { return file_; }
    // Whether commits reach a file.
    bool persistent() const { return db_ != nullptr; }

    // Told of every change as it is made: the key and its new value, or nullptr when the key
    // was deleted (DeleteAll tells of each key it deletes). A session recorder uses it to catch
    // settings written from outside the game between frames.
    std::function<void(std::string_view key, const PrefValue* value)> onChange;

private:
    void Take(PrefsRows rows);
    void StartAfresh(const std::string& why);
    void ReadWithoutWriting(const std::string& why);
    template <class T>
    T Get(std::string_view key, T def) const;
    void Set(std::string_view key, PrefValue value);

    std::filesystem::path file_;
    std::unique_ptr<PrefsDatabase> db_;
    std::map<std::string, PrefValue, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;  // keys set or deleted since the last commit
    bool cleared_ = false;         // DeleteAll since the last commit: every stored row goes first
    std::set<int> failureCauses_;  // SQLite codes told since the last commit that worked
};

}  // namespace engine
