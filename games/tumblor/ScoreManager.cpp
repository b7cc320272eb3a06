/*
 * Keeps the run's score, and raises and stores the best as soon as the score passes it, announcing
 * both through static events.
 */
#include "games/tumblor/ScoreManager.h"

#include "engine/prefs/Prefs.h"
#include "games/tumblor/TumblorKeys.h"
#include "games/tumblor/TumblorPersistence.h"
#include "shell/SaturatingAdd.h"

namespace Tumblor {

void ScoreManager::Awake() {
    KeepFirst(Instance, *this);
}

void ScoreManager::Start() {
    if (IsInstance(Instance, *this)) Reset();
}

void ScoreManager::AddScore(int amount) {
    Score = SaturatingAdd(Score, amount);
    ScoreUpdated.Invoke(Score);
    if (Score > HighScore) {
        HighScore = Score;
        engine::Prefs::SetInt(keys::kHighScore, HighScore);
        HighscoreUpdated.Invoke(HighScore);
        HasNewHighScore = true;
    } else {
        // Equalling the best is no new best: with a best of 10, a score of 10 lands here and 11
        // does not.
        HasNewHighScore = false;
    }
}

void ScoreManager::Reset() {
    Score = 0;
    HighScore = keys::ReadInt(keys::kHighScore, 0);
    HasNewHighScore = false;
}

}  // namespace Tumblor
