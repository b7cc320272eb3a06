// ScoreHandler: the keeper game's score keeper — the round's points, the best, all points ever
// scored, the special points the shop spends and the rounds started, each stored as it changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <string>

class ScoreHandler : public engine::Component {
public:
    static inline engine::Ref<ScoreHandler> instance;

    int32_t score = 0;
    int32_t highScore = 0;
    int32_t lifetimeScore = 0;
    int32_t specialPoints = 0;
    int32_t numberOfGames = 0;
    bool highscoreScoredInThisSession = false;
    // Called with the score when the round first beats the best.
    engine::Event<int32_t> OnScoredHighscore;

    std::string highScoreKey = "HIGHSCORE";
    std::string lifetimeScoreKey = "LIFETIMESCORE";
    std::string specialPointsKey = "SPECIALPOINTS";
    std::string numberOfGamesKey = "NUMBEROFGAMES";

    void Awake() override;

    void increaseScore(int32_t valueToAdd);
    void increaseSpecialPoints(int32_t valueToAdd);
    void removeSpecialPoints(int32_t specialPointsToRemove);
    void incrementNumberOfGames();
    void reset();
};
