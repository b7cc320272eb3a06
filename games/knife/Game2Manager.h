// Game2Manager: the knife game's shared values — the round's score, level and game-over flag,
// the knife chosen in the shop, the best score, the view size in world units — and the game's
// own settings and apple-gift timer, read from and written to the stored settings on every
// access.
#pragma once

#include "engine/core/Template.h"

#include <chrono>

class Game2Manager {
public:
    Game2Manager() = delete;

    // Round values (GameRound side, Game2ManagerRound.cpp).
    // Setting either refreshes the round labels when a round controller exists.
    static int score();
    static void score(int value);
    static int Stage();  // from 1
    static void Stage(int value);
    static inline bool isGameOver = false;
    // The knife the shop selected; empty until the shop has run (the round then uses its own).
    static inline engine::Template selectedKnifeTemplate;
    static int HighScore();  // stored "Player's HighScore", 0
    static void HighScore(int value);
    // Twice the main camera's orthographic size, world units; 0 without a main camera.
    static float ScreenHeight();
    // ScreenHeight / screen height in pixels × screen width in pixels; 0 without a main camera.
    static float ScreenWidth();

    // Settings and the gift timer (home side, Game2ManagerSettings.cpp).
    static int SelectedKnifeIndex();  // stored "SelectedKnifeIndex", 0
    static void SelectedKnifeIndex(int value);
    static bool KSound();  // stored "GameSound" == 1, default on; stored as 1/0
    static void KSound(bool on);
    static bool Vibration();  // stored "GameVibration" == 1, default on; nothing acts on it
    static void Vibration(bool on);
    // When the next apple gift may be taken: stored "LastBonusTime" as the decimal text of a
    // file time (100 ns ticks since 1601-01-01 UTC); now when missing or unreadable.
    static std::chrono::system_clock::time_point NextGiftTime();
    static void NextGiftTime(std::chrono::system_clock::time_point when);
    // NextGiftTime minus now.
    static std::chrono::system_clock::duration RemendingTimeSpanForGift();
    // The remaining span is zero or negative in whole seconds.
    static bool GiftAvalible();
};
