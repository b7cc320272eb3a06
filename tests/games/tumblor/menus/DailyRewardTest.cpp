// The daily reward: when it is due, what it pays and when, and what it makes of stored times,
// its own, another platform's and damaged ones.
#include "engine/core/Log.h"
#include "engine/core/TickTime.h"
#include "engine/prefs/Prefs.h"
#include "games/tumblor/CoinManager.h"
#include "games/tumblor/DailyRewardController.h"
#include "games/tumblor/UIManager.h"
#include "tests/games/tumblor/DashFixture.h"

#include <chrono>
#include <set>

namespace {

using namespace std::chrono;
using engine::Prefs;
namespace ticks = engine::ticks;
using Tumblor::DailyRewardController;

// 2026-12-26 08:30:00 UTC, in a zone 8 hours east.
const system_clock::time_point kNow = sys_days{year{2026} / 12 / 26} + hours{8} + minutes{30};
constexpr int32_t kOffset = 8 * 3600;
constexpr const char* kKey = "KAVRO_NEXT_DAILY_REWARD_TIME";

// Runs the dash game with its clock held at kNow, so countdown labels can be compared exactly
// however many frames pass.
class Daily : public DashFixture {
protected:
    // The clock source is replaced before any test opens the game, so the first reading of the
    // stored time already uses the fixed moment.
    void SetUp() override {
        app.runtime().clock().source = [] {
            return engine::ClockReading{duration_cast<nanoseconds>(kNow.time_since_epoch()).count(),
                                        kOffset};
        };
    }
    int Coins() { return Tumblor::CoinManager::Instance->Coins(); }
    std::string Label() {
        return app.FindPath("MainCanvas/dailyRewardBtn/Label")
            ->GetComponent<engine::Text>()
            ->text();
    }
    // Gives the decimal text of the binary date-time, the form in which the preference holds it.
    static std::string Stored(system_clock::time_point when, ticks::DateTimeKind kind) {
        return std::to_string(ticks::ToBinary(when, kind, kOffset));
    }
};

TEST_F(Daily, TheRewardPaysAtOnceAndTheButtonCountsDownSixHours) {
    Open();
    EXPECT_EQ(Label(), "免费奖励!");
    const int before = Coins();
    Press("MainCanvas/dailyRewardBtn");
    const int paid = Coins() - before;
    EXPECT_EQ(paid % 5, 0);
    EXPECT_GE(paid, 20);
    EXPECT_LE(paid, 100);
    EXPECT_TRUE(Shown("rewardUI"));
    // Stored as a local binary date-time: the UTC ticks of now + 6 h with the local bit.
    const auto read = ticks::FromBinary(std::stoll(Prefs::GetString(kKey)));
    // The result is empty when the number is no date-time, so this must hold before it is
    // dereferenced.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, ticks::DateTimeKind::Local);
    EXPECT_EQ(read->when, kNow + hours{6});
    // The label is refreshed by a frame, not by the press itself.
    app.Frames(1);
    EXPECT_EQ(Label(), "06:00:00");
    // Closing the panel before its count-up ends loses nothing; a second grab gives nothing.
    Press("MainCanvas/rewardUI/HideRewardUI");
    EXPECT_FALSE(Shown("rewardUI"));
    EXPECT_EQ(Coins(), before + paid);
    // Calling the grab directly bypasses the button, which shows that the grab itself refuses a
    // reward that is not yet due.
    Tumblor::UIManager::Instance->GrabDailyReward();
    EXPECT_EQ(Coins(), before + paid);
}

TEST_F(Daily, StoredTimesReadAsTheMomentTheyMeanWhicheverKindWroteThem) {
    struct Case {
        const char* what;
        std::string stored;
        std::string label;
    };
    // The unspecified case is 16:31:01 on the local clock against 16:30:00 now, hence 61 seconds;
    // taken as UTC it would read 08:01:01. The 30-hour case shows that hours run past 24 instead
    // of wrapping into days.
    const Case cases[] = {
        {"local, two hours ahead", Stored(kNow + hours{2}, ticks::DateTimeKind::Local), "02:00:00"},
        {"utc, 90 minutes ahead", Stored(kNow + minutes{90}, ticks::DateTimeKind::Utc), "01:30:00"},
        {"unspecified: this zone's wall clock",
         Stored(kNow + seconds{61}, ticks::DateTimeKind::Unspecified), "00:01:01"},
        {"a day and six hours ahead", Stored(kNow + hours{30}, ticks::DateTimeKind::Local),
         "30:00:00"},
        {"an hour ago", Stored(kNow - hours{1}, ticks::DateTimeKind::Local), "免费奖励!"},
    };
    for (const Case& c : cases) {
        Prefs::SetString(kKey, c.stored);
        Open();
        app.Frames(1);
        EXPECT_EQ(Label(), c.label) << c.what;
    }
}

TEST_F(Daily, AStoredTimeThatIsNoDateTimeIsDueNowLoggedOnceAndKeptUntilTaken) {
    // These fail in different ways: no digits, no text, too big for 64 bits, and two whose low 62
    // bits, the tick count, are all ones and so lie beyond the last representable date.
    for (const char* bad : {"tomorrow", "", "99999999999999999999", "-1", "4611686018427387903"}) {
        Prefs::SetString(kKey, bad);
        engine::log::Capture log;
        Open();
        // Several frames run so that a message repeated on each refresh would push the count above
        // one.
        app.Frames(3);
        EXPECT_EQ(Label(), "免费奖励!") << bad;
        EXPECT_EQ(Prefs::GetString(kKey), bad);
        if (std::string_view(bad).empty()) continue;  // empty means now, said the format
        int said = 0;
        for (const std::string& line : log.lines()) said += line.find(kKey) != std::string::npos;
        EXPECT_EQ(said, 1) << bad;
        Press("MainCanvas/dailyRewardBtn");
        EXPECT_NE(Prefs::GetString(kKey), bad);
    }
}

TEST_F(Daily, RewardsRoundDownToFives) {
    const std::pair<int, int> rounding[] = {{0, 0}, {4, 0}, {5, 5}, {24, 20}, {99, 95}, {100, 100}};
    for (auto [drawn, paid] : rounding) EXPECT_EQ(Tumblor::UIManager::RoundReward(drawn), paid);
    Open();
    auto& daily = *DailyRewardController::Instance;
    // Draws of 10 to 14 pay 10, 15 to 19 pay 15 and 20 to 24 pay 20, so the set is the same
    // whether or not the upper bound can be drawn.
    daily.minRewardValue = 10;
    daily.maxRewardValue = 24;
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        // An empty time makes the reward due again; without this, later grabs would pay nothing
        // and put 0 in the set.
        Prefs::SetString(kKey, "");
        const int before = Coins();
        Tumblor::UIManager::Instance->GrabDailyReward();
        seen.insert(Coins() - before);
    }
    EXPECT_EQ(seen, (std::set<int>{10, 15, 20}));
}

}  // namespace
