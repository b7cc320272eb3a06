/*
 * Holds the process-wide store pointer and serves one memory-only store while none is installed.
 */
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {

PrefsStore* installed = nullptr;

}  // namespace

void Prefs::Install(PrefsStore* store) {
    installed = store;
}

PrefsStore& Prefs::Store() {
    if (installed) return *installed;
    static PrefsStore inMemory;
    return inMemory;
}

}  // namespace engine
