/*
 * Keeps the settings in memory and writes their changes to a SQLite file in batches. The
 * constructor loads the file or, depending on the fault, starts a new one, reads without writing
 * or goes on in memory alone; a null db_ marks the runs that write nothing. Reads are answered
 * from values_, while sets and deletes change values_ at once and note what to save in dirty_ and
 * cleared_. Commit turns those notes into one transaction and keeps them when it fails.
 */
#include "engine/prefs/PrefsStore.h"

#include <spdlog/spdlog.h>

#include <optional>

#include "engine/prefs/MoveAside.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Fault = PrefsOpenError::Fault;

// The limit counts bytes, not characters, and a key of exactly kMaxKeyBytes passes. Only the
// setters check it: looking up or deleting a longer key simply finds nothing.
void CheckKey(std::string_view key) {
    if (key.size() > PrefsStore::kMaxKeyBytes) {
        throw PrefsError("a stored-setting key of " + std::to_string(key.size()) +
                         " bytes is over the limit of " + std::to_string(PrefsStore::kMaxKeyBytes));
    }
}

// A link whose target is missing counts as existing, because the link itself is examined.
bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

}  // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(fs::path file) : file_(std::move(file)) {
    std::error_code error;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), error);
    if (error) {
        spdlog::error(
            "Stored settings: cannot make the folder {} ({}); settings stay in memory only this "
            "run",
            file_.parent_path().string(), error.message());
        return;
    }
    try {
        // The connection is local to the try block, so when ReadAll throws it is closed before a
        // handler below moves the file or opens it again.
        auto db = std::make_unique<PrefsDatabase>(file_);
        PrefsRows rows = db->ReadAll();
        // Must come before Take, which repairs the file only when db_ is set, and after ReadAll,
        // so that a failed read leaves the store without a database.
        db_ = std::move(db);
        Take(std::move(rows));
        return;
    } catch (const PrefsOpenError& e) {
        switch (e.fault()) {
            case Fault::Damaged:
                StartAfresh(e.what());
                return;
            case Fault::Refused:
                spdlog::error(
                    "Stored settings: {} is not used ({}); it is left as it is and the game plays "
                    "on defaults, keeping settings in memory only this run",
                    file_.string(), e.what());
                return;
            case Fault::Failed:
                ReadWithoutWriting(e.what());
                return;
        }
    } catch (const sqlite::Error& e) {
        ReadWithoutWriting(e.what());
    }
}

// Good rows go straight into values_ without being marked dirty, as the file already holds them.
// Bad rows never enter it, so a game sees its default for those keys.
void PrefsStore::Take(PrefsRows rows) {
    for (auto& [key, value] : rows.good) values_.emplace(std::move(key), std::move(value));
    if (rows.bad.empty()) return;
    const std::string name = file_.string();
    for (const PrefsRows::Bad& bad : rows.bad) {
        spdlog::warn("Stored settings: dropped the setting \"{}\" of {}: {}", bad.key, name,
                     bad.why);
    }
    // A file this run cannot write keeps its rows as they are; one it can is repaired, once a
    // copy holds every row as it was.
    if (!db_) return;
    std::error_code error;
    const std::optional<fs::path> copy = CopyAside(file_, error);
    if (!copy) {
        spdlog::error(
            "Stored settings: could not keep a copy of {} ({}); the dropped settings stay in the "
            "file",
            name, error.message());
        return;
    }
    std::vector<PrefsDatabase::Change> erase;
    // Each change only views the key inside rows.bad, so rows must stay alive and unchanged until
    // Write returns.
    for (const PrefsRows::Bad& bad : rows.bad) erase.push_back({bad.key, nullptr});
    try {
        db_->Write(false, erase);
    } catch (const sqlite::Error& e) {
        spdlog::error("Stored settings: could not remove the dropped settings from {} ({})", name,
                      e.what());
    }
    spdlog::warn("Stored settings: {} as it was, dropped settings included, is kept as {}", name,
                 copy->string());
}

// Callers get here before Take has stored a row, so values_ is still empty and matches the new
// database.
void PrefsStore::StartAfresh(const std::string& why) {
    const std::string name = file_.string();
    std::error_code error;
    const std::optional<fs::path> aside = MoveAside(file_, error);
    if (!aside) {
        spdlog::error(
            "Stored settings: {} is unusable ({}) and could not be moved aside ({}); it is left as "
            "it is and settings stay in memory only this run",
            name, why, error.message());
        return;
    }
    spdlog::warn("Stored settings: {} is unusable ({}); moved it to {} and starting empty", name,
                 why, aside->string());
    try {
        db_ = std::make_unique<PrefsDatabase>(file_);
    } catch (const std::runtime_error& e) {  // PrefsOpenError, or sqlite::Error preparing it
        spdlog::error(
            "Stored settings: cannot create {} ({}); settings stay in memory only this run", name,
            e.what());
    }
}

// db_ stays null on this path unless StartAfresh sets it, so Take leaves bad rows in the file.
void PrefsStore::ReadWithoutWriting(const std::string& why) {
    const std::string name = file_.string();
    if (!Exists(file_)) {
        spdlog::error(
            "Stored settings: cannot create {} ({}); settings stay in memory only this run", name,
            why);
        return;
    }
    try {
        Take(PrefsDatabase::ReadOnly(file_));
    } catch (const PrefsOpenError& e) {
        // The attempt to open for writing may have failed for another reason before the damage was
        // found; this read can be the first to meet it.
        if (e.fault() == Fault::Damaged) {
            StartAfresh(e.what());
            return;
        }
        spdlog::error(
            "Stored settings: cannot open {} ({}; reading it: {}); it is left as it is and the "
            "game plays on defaults, keeping settings in memory only this run",
            name, why, e.what());
        return;
    }
    spdlog::warn(
        "Stored settings: {} cannot be written ({}); the game plays on from the {} settings read "
        "and keeps its changes in memory only this run",
        name, why, values_.size());
}

PrefsStore::~PrefsStore() {
    Commit();
    // Commit drops its notes when there is no database, so this reports only a failed write, not a
    // run that was in memory from the start.
    if (HasUnsavedChanges()) {
        spdlog::error("Stored settings: the last changes could not be saved to {} and are lost",
                      file_.string());
    }
}

// A value of another kind counts as absent and is not converted: after SetInt(key, 1),
// GetFloat(key, 0.5f) gives 0.5, although HasKey is true.
template <class T>
T PrefsStore::Get(std::string_view key, T def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : def;
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t def) const {
    return Get(key, def);
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
    return Get(key, def);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) const {
    // The conversion makes T std::string, the alternative PrefValue holds; a string_view is not
    // one of its kinds.
    return Get(key, std::string(def));
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    // Only the key is noted, and once: setting it to 1 and then 2 before a Commit writes just the
    // 2.
    if (!dirty_.contains(key)) dirty_.emplace(key);
    if (onChange) onChange(key, &values_.find(key)->second);
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    CheckKey(key);
    Set(key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    CheckKey(key);
    Set(key, value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    CheckKey(key);
    // Checked before Set, so a rejected string leaves the old value in place and calls no
    // onChange.
    if (value.size() > kMaxStringBytes) {
        throw PrefsError("a stored-setting string of " + std::to_string(value.size()) +
                         " bytes is over the limit of " + std::to_string(kMaxStringBytes));
    }
    Set(key, std::string(value));
}

bool PrefsStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
    // Memory mirrors the file plus the pending changes: a key missing here is missing there too.
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (!dirty_.contains(key)) dirty_.emplace(key);
    if (onChange) onChange(key, nullptr);
}

void PrefsStore::DeleteAll() {
    // Runs before the clearing because the keys passed are those in values_. The callback must not
    // set or delete settings, which would change the map during this walk.
    if (onChange)
        for (const auto& [key, value] : values_) onChange(key, nullptr);
    values_.clear();
    // Earlier notes are not needed, since cleared_ makes Write delete every row first. Keys set
    // from here on are noted again and written after that deletion.
    dirty_.clear();
    cleared_ = true;
}

void PrefsStore::Commit() {
    if (!cleared_ && dirty_.empty()) return;
    if (db_) {
        std::vector<PrefsDatabase::Change> changes;
        changes.reserve(dirty_.size());
        for (const std::string& key : dirty_) {
            const auto it = values_.find(key);
            // A noted key without a value was deleted, which Write expects as nullptr. The entries
            // point into dirty_ and values_, so neither may change before Write returns.
            changes.push_back({key, it == values_.end() ? nullptr : &it->second});
        }
        try {
            db_->Write(cleared_, changes);
        } catch (const sqlite::Error& e) {
            // Commits come every frame: each cause is told once until a save works again.
            if (failureCauses_.insert(e.code()).second) {
                spdlog::error("Stored settings: cannot save {} ({}); keeping the changes to retry",
                              file_.string(), e.what());
            }
            // dirty_ and cleared_ are left as they are, so the next Commit sends the whole batch
            // again with the values current by then.
            return;
        }
        if (!failureCauses_.empty()) {
            spdlog::info("Stored settings: saving to {} works again", file_.string());
        }
        failureCauses_.clear();
    }
    // Also reached without a database, so a memory-only run does not pile up notes it can never
    // write.
    dirty_.clear();
    cleared_ = false;
}

bool PrefsStore::HasUnsavedChanges() const {
    return cleared_ || !dirty_.empty();
}

std::vector<std::pair<std::string, PrefValue>> PrefsStore::All() const {
    return {values_.begin(), values_.end()};
}

}  // namespace engine
