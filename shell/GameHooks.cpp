/*
 * Keeps one function slot for each GameHook, indexed by the enum's value. Registering fills a
 * slot, unregistering empties it, and Run calls what it finds there.
 */
#include "shell/GameHooks.h"

#include <array>

namespace {

// Relies on SnowballMusicStop being the last enumerator: 4 + 1 = 5 slots. A hook added after it
// must take its place here, or its index falls outside the array.
constexpr size_t kHookCount = static_cast<size_t>(GameHook::SnowballMusicStop) + 1;

std::array<GameHooks::Hook, kHookCount>& Hooks() {
    // Built on first use, so a registration made during static start-up still finds a ready array.
    static std::array<GameHooks::Hook, kHookCount> hooks;
    return hooks;
}

}  // namespace

void GameHooks::Register(GameHook which, Hook hook) {
    Hooks()[static_cast<size_t>(which)] = std::move(hook);
}

void GameHooks::Unregister(GameHook which) {
    Hooks()[static_cast<size_t>(which)] = nullptr;
}

void GameHooks::UnregisterAll() {
    Hooks().fill(nullptr);
}

bool GameHooks::Run(GameHook which) {
    // A copy: the hook may replace itself.
    Hook hook = Hooks()[static_cast<size_t>(which)];
    // An empty slot stops at the first test; calling an empty std::function would throw.
    return hook && hook();
}
