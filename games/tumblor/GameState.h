// GameState: the dash game's states; only Prepare, Playing and GameOver are ever entered.
#pragma once

#include <cstdint>

namespace Tumblor {

enum class GameState : int32_t {
    Prepare = 0,
    Playing = 1,
    Paused = 2,
    PreGameOver = 3,
    GameOver = 4
};

}  // namespace Tumblor
