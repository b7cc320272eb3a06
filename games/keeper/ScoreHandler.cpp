/*
 * Loads the stored totals on waking, then changes them in memory and writes each one back straight
 * away. The round's own score and its record flag are never stored; reset clears them and leaves
 * the totals alone.
 */
#include "games/keeper/ScoreHandler.h"

#include "engine/prefs/Prefs.h"
#include "games/keeper/KeeperContent.h"

void ScoreHandler::Awake() {
    instance = this;
    highScore = keeper::ReadInt(highScoreKey);
    lifetimeScore = keeper::ReadInt(lifetimeScoreKey);
    specialPoints = keeper::ReadInt(specialPointsKey);
    numberOfGames = keeper::ReadInt(numberOfGamesKey);
}

void ScoreHandler::increaseScore(int32_t valueToAdd) {
    score = keeper::Saturated(score, valueToAdd);
    lifetimeScore = keeper::Saturated(lifetimeScore, valueToAdd);
    engine::Prefs::SetInt(lifetimeScoreKey, lifetimeScore);
    // Strictly greater, so equalling the best is no record.
    if (score > highScore) {
        // The flag limits the event to once between resets: with a best of 10, reaching 11 calls
        // the listeners and 12 only raises the best. They are called before highScore changes, so
        // they can still read the old best there.
        if (!highscoreScoredInThisSession && OnScoredHighscore.listenerCount() > 0)
            OnScoredHighscore.Invoke(score);
        highScore = score;
        highscoreScoredInThisSession = true;
        engine::Prefs::SetInt(highScoreKey, highScore);
    }
}

void ScoreHandler::increaseSpecialPoints(int32_t valueToAdd) {
    specialPoints = keeper::Saturated(specialPoints, valueToAdd);
    engine::Prefs::SetInt(specialPointsKey, specialPoints);
}

void ScoreHandler::removeSpecialPoints(int32_t specialPointsToRemove) {
    specialPoints = keeper::Saturated(specialPoints, -specialPointsToRemove);
    engine::Prefs::SetInt(specialPointsKey, specialPoints);
}

void ScoreHandler::incrementNumberOfGames() {
    numberOfGames = keeper::Saturated(numberOfGames, 1);
    engine::Prefs::SetInt(numberOfGamesKey, numberOfGames);
}

void ScoreHandler::reset() {
    score = 0;
    highscoreScoredInThisSession = false;
}
