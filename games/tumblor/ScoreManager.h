// ScoreManager: the run's score and the best score, stored under "HIGHSCORE" (the keeper game
// reads and writes the same key). A service that survives scene loads; the first copy stays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Tumblor {

class ScoreManager : public engine::Component {
public:
    static inline engine::Ref<ScoreManager> Instance;
    static inline engine::Event<int> ScoreUpdated;
    static inline engine::Event<int> HighscoreUpdated;

    int Score = 0;
    int HighScore = 0;
    bool HasNewHighScore = false;

    void Awake() override;
    void Start() override;

    void AddScore(int amount);
    void Reset();
};

}  // namespace Tumblor
