#include "engine/prefs/PrefsStore.h"

#include <spdlog/spdlog.h>

#include <optional>

#include "engine/prefs/MoveAside.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Failures that say nothing against the file itself: it stays where it is, to be used next run.
bool LeaveInPlace(int code) {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_FULL ||
           code == SQLITE_NOMEM;
}

void CheckKey(std::string_view key) {
    if (key.size() > PrefsStore::kMaxKeyBytes) {
        throw PrefsError("a stored-setting key of " + std::to_string(key.size()) +
                         " bytes is over the limit of " + std::to_string(PrefsStore::kMaxKeyBytes));
    }
}

}  // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(fs::path file) : file_(std::move(file)) {
    auto open = [this]() -> std::optional<sqlite::Error> {
        try {
            auto db = std::make_unique<PrefsDatabase>(file_);
            for (auto& [key, value] : db->ReadAll()) {
                values_.emplace(std::move(key), std::move(value));
            }
            db_ = std::move(db);
            return std::nullopt;
        } catch (const sqlite::Error& e) {
            return e;
        }
    };

    std::error_code error;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), error);
    const std::optional<sqlite::Error> failure = open();
    if (!failure) return;

    const std::string name = file_.string();
    if (LeaveInPlace(failure->code()) || !fs::exists(fs::symlink_status(file_, error))) {
        spdlog::error("Stored settings: cannot open {} ({}); settings stay in memory only this run",
                      name, failure->what());
        return;
    }
    const std::optional<fs::path> aside = MoveAside(file_, error);
    if (!aside) {
        spdlog::error(
            "Stored settings: {} is unusable ({}) and could not be moved aside ({}); it is left as "
            "it is and settings stay in memory only this run",
            name, failure->what(), error.message());
        return;
    }
    spdlog::warn("Stored settings: {} is unusable ({}); moved it to {} and starting empty", name,
                 failure->what(), aside->string());
    if (const std::optional<sqlite::Error> again = open()) {
        spdlog::error(
            "Stored settings: cannot create {} ({}); settings stay in memory only this run", name,
            again->what());
    }
}

PrefsStore::~PrefsStore() {
    Commit();
}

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
    return Get(key, std::string(def));
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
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
    if (onChange)
        for (const auto& [key, value] : values_) onChange(key, nullptr);
    values_.clear();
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
            changes.push_back({key, it == values_.end() ? nullptr : &it->second});
        }
        try {
            db_->Write(cleared_, changes);
        } catch (const sqlite::Error& e) {
            // Once per outage: commits come every frame.
            if (!commitFailing_) {
                spdlog::error("Stored settings: cannot save {} ({}); keeping the changes to retry",
                              file_.string(), e.what());
            }
            commitFailing_ = true;
            return;
        }
        if (commitFailing_) {
            spdlog::info("Stored settings: saving to {} works again", file_.string());
        }
        commitFailing_ = false;
    }
    dirty_.clear();
    cleared_ = false;
}

std::vector<std::pair<std::string, PrefValue>> PrefsStore::All() const {
    return {values_.begin(), values_.end()};
}

}  // namespace engine
