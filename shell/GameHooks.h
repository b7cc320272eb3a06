// GameHooks: the places where the shell reaches into a game it cannot see. A game registers a
// hook for each of its entries when it registers its scenes; until then (or while the game's
// manager is not in the scene) the shell's call finds nothing and says so.
#pragma once

#include <functional>

enum class GameHook {
    CrowdFollowers,       // video order 3: the crowd manager's PlayerFollowerCount += 2
    SnowballRevive,       // video order 7: KGlobal::revivenum += 1
    DashCoins,            // video order 9: the dash game's CoinManager adds 50 of its coins
    KeeperSpecialPoints,  // video order 15: the live keeper score handler takes 5 special points
    SnowballMusicStop,    // back on "EnterName": the BGMusic instance is destroyed
};

class GameHooks {
public:
    GameHooks() = delete;

    // Returns true when it acted (the game's object was there); a later registration replaces
    // an earlier one.
    using Hook = std::function<bool()>;
    static void Register(GameHook which, Hook hook);
    static void Unregister(GameHook which);
    static void UnregisterAll();
    // False when no hook is registered or the hook found nothing to act on.
    static bool Run(GameHook which);
};
