/*
 * Remembers the lines already said in one set, so a repeat is dropped until Forget empties it.
 */
#include "games/crowd/CrowdLog.h"

#include "engine/core/Log.h"

#include <set>

namespace {
std::set<std::string>& Said() {
    static std::set<std::string> said;
    return said;
}
}  // namespace

void crowd_log::Once(const std::string& line) {
    if (Said().insert(line).second) engine::log::Info("{}", line);
}

void crowd_log::Forget() {
    Said().clear();
}
