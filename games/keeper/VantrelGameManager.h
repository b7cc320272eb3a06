// VantrelGameManager: the keeper round's state (menu, game, game over, shop), its start and
// its game-over routine. Only the state `game` lets points count.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

enum class GameState { menu = 0, game = 1, gameover = 2, shop = 3 };

class VantrelGameManager : public engine::Component {
public:
    static inline engine::Ref<VantrelGameManager> instance;
    // A round asked for in a scene visit that has had one already: the scene is loaded afresh
    // (its pools and death flags are set up once per load) and the new visit starts the round.
    static inline bool startRoundOnLoad = false;

    GameState gameState = GameState::menu;
    bool oneMoreChanceUsed = false;

    void Awake() override;
    void Start() override;

    void StartGame();
    void ResetGame(bool resetScore, bool resetOneMoreChance);
    void GameOver(float delay);

    // Frames a second the round asks for.
    static constexpr int kTargetFrameRate = 60;

private:
    engine::Routine GameOverRoutine(float delay);
    bool roundStarted_ = false;
};
