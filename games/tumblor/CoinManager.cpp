/*
 * Keeps a coin balance in memory and in Prefs. AddCoins and RemoveCoins both go through the Coins
 * setter, which limits the value, stores it and then tells listeners. Reset reads the stored
 * balance back without raising the event.
 */
#include "games/tumblor/CoinManager.h"

#include "engine/prefs/Prefs.h"
#include "games/tumblor/TumblorKeys.h"
#include "games/tumblor/TumblorPersistence.h"
#include "shell/SaturatingAdd.h"

#include <algorithm>

namespace Tumblor {

void CoinManager::Awake() {
    // Only the copy that KeepFirst accepts loads the balance.
    if (KeepFirst(Instance, *this)) Reset();
}

void CoinManager::Coins(int value) {
    _coins = std::max(0, value);
    engine::Prefs::SetInt(keys::kCoins, _coins);
    CoinsUpdated.Invoke(_coins);
}

void CoinManager::AddCoins(int amount) {
    Coins(SaturatingAdd(_coins, amount));
}

void CoinManager::RemoveCoins(int amount) {
    Coins(SaturatingAdd(_coins, -amount));
}

void CoinManager::Reset() {
    _coins = std::max(0, keys::ReadInt(keys::kCoins, initialCoins));
}

void CoinManager::AddStoredCoins(int amount) {
    if (CoinManager* live = Instance.get()) {
        live->AddCoins(amount);
        return;
    }
    const int stored = std::max(0, keys::ReadInt(keys::kCoins, 0));
    // Works on the stored number alone and raises no event. With 30 stored, a grant of 50 writes
    // 80 and an amount of -50 writes 0.
    engine::Prefs::SetInt(keys::kCoins, std::max(0, SaturatingAdd(stored, amount)));
}

}  // namespace Tumblor
