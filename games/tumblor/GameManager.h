// GameManager: the dash game's state machine and spawner. It prepares the round, starts it in
// the chosen mode, places obstacle groups (run), sheet waves (sheets) or bosses (bosses) from
// the pool as the round goes, and ends the round when the cube dies.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "games/tumblor/GameState.h"

#include <array>
#include <string>
#include <vector>

class Service;

namespace Tumblor {

class PlayerController;

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> Instance;
    static inline engine::Event<GameState, GameState> GameStateChanged;
    static inline bool isRestart = false;
    static inline int gameMode = 0;
    static inline float mileStones = 0;
    static constexpr float distanceDrop = 1.2f;

    engine::Ref<Service> service;
    int PowerCount = 0;
    int quantity = 1;
    int targetFrameRate = 60;
    float coinFrequency = 0.1f;
    float powerUpFrequency = 0.1f;
    float moveSheetFrequency = 0.5f;
    std::array<std::string, 11> NameObjectArray;
    std::vector<std::vector<float>> LimitPosyList;
    int SheetCount = 0;
    int BossCount = 0;
    int powerMax = 3;
    int minCoinDrop = 3;
    int maxCoinDrop = 5;
    float maxY = 7;
    float minY = 0;
    engine::Ref<PlayerController> playerController;  // set in the scene

    static int GameCount() { return _gameCount; }
    GameState State() const { return _gameState; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // Runs after the user interface's first frame, so a restart shows the game screen.
    int ExecutionOrder() const override { return 10; }

    void PrepareGame();
    void StartGame();
    void GameOver();
    void RestartGame(float delay);
    void HidePlayer();
    void ShowPlayer();

    float CreateObstacleObject();
    void CreateDiamondPowerUp(float mileStone, float min, float max);
    void CreateSheetObject();
    void CreateBossObject();

    // Mode set-up: the cube's start, its dash target and the wall of the fixed modes.
    void SetUpMode();

    static inline int _gameCount = 0;

private:
    void SetState(GameState state);
    engine::Routine Reload(float delay);
    engine::Routine PlaceWall();

    GameState _gameState = GameState::Prepare;
    engine::RoutineHandle reload_;
    uint64_t diedListener_ = 0;
    uint64_t modeListener_ = 0;
};

}  // namespace Tumblor
