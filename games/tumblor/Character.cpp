/*
 * Upper-cases the name in Awake and then uses it as the ownership key, so checks and purchases
 * must come after Awake to agree on one key.
 */
#include "games/tumblor/Character.h"

#include "engine/prefs/Prefs.h"
#include "games/tumblor/CoinManager.h"
#include "games/tumblor/TumblorKeys.h"

#include <cctype>

namespace Tumblor {

void Character::Awake() {
    // The cast to unsigned char is needed because toupper is undefined for negative character
    // values.
    for (char& c : characterName)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool Character::IsUnlocked() const {
    return isFree || keys::ReadInt(characterName, 0) == 1;
}

bool Character::Unlock() {
    if (IsUnlocked()) return true;
    CoinManager* coins = CoinManager::Instance.get();
    if (!coins || coins->Coins() < price) return false;
    engine::Prefs::SetInt(characterName, 1);
    coins->RemoveCoins(price);
    return true;
}

}  // namespace Tumblor
