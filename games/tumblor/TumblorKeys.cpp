#include "games/tumblor/TumblorKeys.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <limits>
#include <set>
#include <string>

namespace Tumblor::keys {

namespace {

std::set<std::string, std::less<>>& Logged() {
    static std::set<std::string, std::less<>> logged;
    return logged;
}

}  // namespace

int32_t ReadInt(std::string_view key, int32_t def) {
    using engine::Prefs;
    constexpr int32_t lo = std::numeric_limits<int32_t>::min();
    constexpr int32_t hi = std::numeric_limits<int32_t>::max();
    const int32_t a = Prefs::GetInt(key, lo);
    if (a != lo) return a;
    // Either the value is the lowest integer, or the read fell back to the default.
    if (Prefs::GetInt(key, hi) == lo) return lo;
    if (Prefs::HasKey(key) && Logged().emplace(key).second)
        engine::log::Warn("stored '{}' is not an integer; the dash game reads {}", key, def);
    return def;
}

void ResetLogged() {
    Logged().clear();
}

}  // namespace Tumblor::keys
