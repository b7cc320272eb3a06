// CoinManager: the dash game's own coin balance, stored under "KAVRO_COINS" (not the app's
// shared coins). A service that survives scene loads; the first copy stays. The balance never
// goes below 0 and stops at the largest integer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Tumblor {

class CoinManager : public engine::Component {
public:
    static inline engine::Ref<CoinManager> Instance;
    static inline engine::Event<int> CoinsUpdated;

    int initialCoins = 0;  // set in the scene

    int Coins() const { return _coins; }
    void Coins(int value);

    // Loads the stored balance as soon as the service exists, so a grant before its first
    // frame adds to it.
    void Awake() override;

    void AddCoins(int amount);
    void RemoveCoins(int amount);
    void Reset();

    // The store's grant when no CoinManager lives: the stored balance takes it directly.
    static void AddStoredCoins(int amount);

private:
    int _coins = 0;
};

}  // namespace Tumblor
