// The services around play: the switches, the store's video coins, the balance's limits and
// values of the wrong type in the store.
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "games/tumblor/CoinManager.h"
#include "games/tumblor/ScoreManager.h"
#include "games/tumblor/SoundManager.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"
#include "tests/games/tumblor/DashFixture.h"

#include <limits>

namespace {

using engine::Prefs;
using Tumblor::CoinManager;
using Tumblor::SoundManager;

// Drives the game headless and compares what its live singletons report with what ends up in
// Prefs. The instances behind Coins and Sound exist only once the game's scene has loaded, so a
// test calls Open or Play before using them. Values meant to be read at start are seeded ahead of
// that. Answers from outside come in through app.Post and are checked after a frame has run.
class Services : public DashFixture {
protected:
    int Coins() { return CoinManager::Instance->Coins(); }
    SoundManager& Sound() { return *SoundManager::Instance; }
};

TEST_F(Services, TheSwitchesPauseAndResumeTheMusicAndStayStored) {
    Play("Mode1Btn");
    ASSERT_TRUE(Sound().bgmSource->isPlaying());
    Sound().ToggleMusic();
    EXPECT_EQ(Prefs::GetInt("MusicPreference"), 0);
    EXPECT_FALSE(Sound().bgmSource->isPlaying());
    EXPECT_TRUE(Sound().MusicPaused());
    Sound().ToggleMusic();
    EXPECT_TRUE(Sound().bgmSource->isPlaying());
    // Switched on with nothing paused, nothing starts.
    Sound().StopMusic();
    // StopMusic leaves no paused track, so this off and on again has nothing to resume.
    Sound().ToggleMusic();
    Sound().ToggleMusic();
    EXPECT_FALSE(Sound().bgmSource->isPlaying());

    Open();
    Press("MainCanvas/MenuButtons/ShowSettingsUI");
    EXPECT_TRUE(Shown("soundOnBtn"));
    EXPECT_FALSE(Shown("soundOffBtn"));
    // The button shown names the current state, so pressing soundOnBtn turns the sound off and
    // swaps in soundOffBtn. Both effect sources must go mute.
    Press("MainCanvas/settingsUI/soundOnBtn");
    EXPECT_EQ(Prefs::GetInt("SoundPreference"), 0);
    EXPECT_TRUE(Shown("soundOffBtn"));
    EXPECT_TRUE(Sound().sfxSource->mute());
    EXPECT_TRUE(Sound().specialSfxSource->mute());
    Press("MainCanvas/settingsUI/Close");
    EXPECT_FALSE(Shown("settingsUI"));
}

TEST_F(Services, TheStoresVideoPaysFiftyCoinsWhereverTheAnswerArrives) {
    GlobalValue::VideoAppear(1);
    Open();
    EXPECT_TRUE(Shown("ShopVideoBtn1"));
    Press("MainCanvas/MenuButtons/ShowStoreUI");
    EXPECT_TRUE(Shown("ShopVideoBtn3"));
    const int before = Coins();
    // Empties the recorded calls, so the single call expected below can only come from the button.
    app.TakeCalls();
    Press("MainCanvas/storeUI/ShopVideoBtn3");
    const auto calls = app.TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "show_Inter_Video_Ad");
    app.Post("GetVideoCallback", "maybe");  // malformed: nothing, the order waits
    app.Frames(1);
    EXPECT_EQ(Coins(), before);
    // Answered after the player left for the hub: the balance that lives on takes it.
    Press("MainCanvas/storeUI/Close");
    Press("MainCanvas/BackmenuButton");
    app.Frames(1);
    ASSERT_EQ(app.scene(), "GameStart1");
    // The order placed in the store is still open, because the malformed answer did not use it up.
    app.Post("GetVideoCallback", "true");
    app.Frames(1);
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_EQ(Prefs::GetInt("KAVRO_COINS"), before + 50);
}

TEST_F(Services, WithTheGameNeverOpenedTheVideoCoinsGoToTheStoredBalance) {
    Prefs::SetInt("KAVRO_COINS", 7);
    app.Load("GameStart1");
    ASSERT_FALSE(CoinManager::Instance);
    // The order is set by hand, since no store was opened to place one. With no live balance to
    // pay, the stored 7 becomes 57.
    Service::order_num1 = 9;
    app.Post("GetVideoCallback", "true");
    app.Frames(1);
    EXPECT_EQ(Prefs::GetInt("KAVRO_COINS"), 57);
}

TEST_F(Services, BalancesStopAtTheLimitsAndNeverGoNegative) {
    Prefs::SetInt("KAVRO_COINS", std::numeric_limits<int32_t>::max() - 1);
    Open();
    // One below the largest int plus 5 would overflow; the balance stops at the limit instead.
    CoinManager::Instance->AddCoins(5);
    EXPECT_EQ(Coins(), std::numeric_limits<int32_t>::max());
    CoinManager::Instance->Coins(3);
    // 3 − 10 would be −7, so both the live and the stored balance must stop at 0.
    CoinManager::Instance->RemoveCoins(10);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Prefs::GetInt("KAVRO_COINS"), 0);
}

TEST_F(Services, AKeyOfTheWrongTypeReadsAsItsDefaultIsLoggedOnceAndIsKept) {
    Prefs::SetString("KAVRO_COINS", "lots");
    Prefs::SetFloat("HIGHSCORE", 12.5f);
    Prefs::SetString("SoundPreference", "off");
    // Capturing starts before Play, so messages logged while the scene loads are caught too.
    engine::log::Capture log;
    Play("Mode1Btn");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Tumblor::ScoreManager::Instance->HighScore, 0);
    EXPECT_FALSE(Sound().IsSoundOff());
    EXPECT_TRUE(log.Contains("KAVRO_COINS"));
    EXPECT_TRUE(log.Contains("HIGHSCORE"));
    int said = 0;
    for (const std::string& line : log.lines())
        said += line.find("SoundPreference") != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_EQ(Prefs::GetString("KAVRO_COINS"), "lots");  // kept until the game writes the key
    // Adds to the default 0, not to the text, and the write replaces the string with the int 2.
    CoinManager::Instance->AddCoins(2);
    EXPECT_EQ(Prefs::GetInt("KAVRO_COINS"), 2);
}

TEST_F(Services, TheBestScoreIsTheKeyTheKeeperGameShares) {
    Prefs::SetInt("HIGHSCORE", 3);
    Play("Mode1Btn");
    auto& score = *Tumblor::ScoreManager::Instance;
    EXPECT_EQ(score.HighScore, 3);
    // Four single points against a stored best of 3: only the fourth passes it, and 4 is stored.
    for (int i = 0; i < 4; ++i) score.AddScore(1);
    EXPECT_TRUE(score.HasNewHighScore);
    EXPECT_EQ(Prefs::GetInt("HIGHSCORE"), 4);
}

}  // namespace
