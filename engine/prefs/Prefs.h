// Prefs: the process-wide stored settings that every game reads and writes with static calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class Prefs {
public:
    Prefs() = delete;

    // Sends every call to `store`, which is not owned and must outlive its installation.
    // nullptr uninstalls it.
    static void Install(PrefsStore* store);
    // The installed store, or else a process-wide store in memory only, so that a call made
    // before boot or in a test never crashes.
    static PrefsStore& Store();

    static int32_t GetInt(std::string_view key, int32_t def = 0) {
        return Store().GetInt(key, def);
    }
    static float GetFloat(std::string_view key, float def = 0) {
        return Store().GetFloat(key, def);
    }
    static std::string GetString(std::string_view key, std::string_view def = {}) {
        return Store().GetString(key, def);
    }
    // Throw PrefsError like PrefsStore's sets.
    static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) {
        Store().SetString(key, value);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Commits the store's pending changes.
    static void Save() { Store().Commit(); }
};

}  // namespace engine
