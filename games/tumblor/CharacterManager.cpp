/*
 * Keeps the chosen cube as a 1-based number in the preferences, 1 by default, and turns it into a
 * 0-based index into the template list. The setter stores the value as given; ClampedIndex does
 * the fitting to the list.
 */
#include "games/tumblor/CharacterManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "games/tumblor/TumblorKeys.h"
#include "games/tumblor/TumblorPersistence.h"

#include <algorithm>

namespace Tumblor {

void CharacterManager::Awake() {
    KeepFirst(Instance, *this);
}

int CharacterManager::CurrentCharacterIndex() {
    return keys::ReadInt(keys::kCurrentCharacter, 1);
}

void CharacterManager::CurrentCharacterIndex(int value) {
    engine::Prefs::SetInt(keys::kCurrentCharacter, value);
}

int CharacterManager::ClampedIndex() const {
    const int count = static_cast<int>(characters.size());
    // An empty list must return before the clamp, whose upper bound would fall below its lower
    // one. The 0 returned is then no valid index, so callers need to check the list.
    if (count == 0) return 0;
    const int stored = CurrentCharacterIndex();
    if (stored < 1 || stored > count) {
        if (!outOfRangeLogged)
            engine::log::Warn("stored cube {} is not one of the {} cubes; showing the nearest",
                              stored, count);
        outOfRangeLogged = true;
    }
    // With 5 cubes, a stored 3 gives 2, a stored 9 gives 4 and a stored 0 gives 0.
    return std::clamp(stored, 1, count) - 1;
}

}  // namespace Tumblor
