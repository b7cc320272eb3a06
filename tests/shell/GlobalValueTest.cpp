/*
 * Checks the GlobalValue accessors against the raw Prefs entries beneath them: a test writes
 * through one side and reads through the other, which pins both the key names and the stored
 * formats. Plain numbers go to the store on each call, while the record slots and the two
 * lucky-draw times are held in memory and must be loaded with a Reload or Read call first. The
 * first test relies on none of its keys being stored when it starts.
 */
#include "ValuesFixture.h"

#include "engine/core/Log.h"
#include "shell/GlobalValue.h"
#include "shell/PrefsExtend.h"

using engine::Prefs;

using GlobalValueTest = FreshStore;

TEST_F(GlobalValueTest, ANewInstallReadsTheSwitchDefaultsAndStoresThem) {
    EXPECT_EQ(GlobalValue::UITpyeAppear(), 1);
    EXPECT_EQ(GlobalValue::VideoAppear(), 0);
    EXPECT_EQ(GlobalValue::CommentAppear(), 0);
    // The raw reads come after the getters, because it is the getter that stores the default. The
    // -1 fallback tells a stored 0 from a key that was not written.
    EXPECT_EQ(Prefs::GetInt("uiTpyeAppear", -1), 1);
    EXPECT_EQ(Prefs::GetInt("videoAppear", -1), 0);
    EXPECT_EQ(Prefs::GetInt("commentAppear", -1), 0);

    // The other values read their defaults without writing them.
    EXPECT_EQ(GlobalValue::Coin(), 0);
    EXPECT_EQ(GlobalValue::GetNoTest_BL(), 100);
    EXPECT_FALSE(GlobalValue::AllSoundPlay());
    // Checked after the three getters have run, so one that stored its default would show here; a
    // single present key fails the line.
    EXPECT_FALSE(Prefs::HasKey("Coin") || Prefs::HasKey("getNoTest_BL") ||
                 Prefs::HasKey("allSoundPlay"));
}

TEST_F(GlobalValueTest, EveryValueLivesUnderItsOwnKey) {
    struct Case {
        const char* key;
        // The pointer types pick the overload: one name, such as GlobalValue::Coin, converts to
        // the setter here and to the getter below.
        void (*set)(int32_t);
        int32_t (*get)();
    };
    const std::vector<Case> cases = {
        {"Coin", GlobalValue::Coin, GlobalValue::Coin},
        {"apple", GlobalValue::Apple, GlobalValue::Apple},
        {"videoAppear", GlobalValue::VideoAppear, GlobalValue::VideoAppear},
        {"uiTpyeAppear", GlobalValue::UITpyeAppear, GlobalValue::UITpyeAppear},
        {"commentAppear", GlobalValue::CommentAppear, GlobalValue::CommentAppear},
        {"getNoTest_BL", GlobalValue::GetNoTest_BL, GlobalValue::GetNoTest_BL},
        {"getShowAdsLevel", GlobalValue::GetShowAdsLevel, GlobalValue::GetShowAdsLevel},
        {"sevenDayValue", GlobalValue::SevenDayValue, GlobalValue::SevenDayValue},
        {"budan", GlobalValue::Budan, GlobalValue::Budan},
    };
    // Each case gets numbers of its own, Coin 41 and then 1041, apple 42 and then 1042, so a value
    // left by an earlier case cannot match by chance.
    int32_t value = 40;
    for (const Case& c : cases) {
        c.set(++value);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), value) << c.key;
        Prefs::SetInt(c.key, value + 1000);  // another scene writes it: the next read sees it
        EXPECT_EQ(c.get(), value + 1000) << c.key;
    }
}

TEST_F(GlobalValueTest, AllSoundPlayIsTrueOnlyForAStoredOne) {
    // The first pair is spelled out to give the braced list its type; the others convert to it.
    // Only exactly 1 counts as true, so 2 and -1 are read as false.
    for (auto [stored, expected] : {std::pair{0, false}, {1, true}, {2, false}, {-1, false}}) {
        Prefs::SetInt("allSoundPlay", stored);
        EXPECT_EQ(GlobalValue::AllSoundPlay(), expected) << stored;
    }
    GlobalValue::AllSoundPlay(true);
    EXPECT_EQ(Prefs::GetInt("allSoundPlay"), 1);
    GlobalValue::AllSoundPlay(false);
    // With -1 as the fallback, reading 0 proves that false was written as a number and not merely
    // left missing.
    EXPECT_EQ(Prefs::GetInt("allSoundPlay", -1), 0);
}

TEST_F(GlobalValueTest, RecordSlotsAreWrittenBackWholeTheFirstTimeOneChanges) {
    // The slots in memory are a copy separate from the stored text, so a reload is needed to take
    // in what the store holds now.
    GlobalValue::ReloadRecordNumber();
    EXPECT_EQ(GlobalValue::TheRecordNumber, std::vector<int32_t>(10, 0));
    // Loading the ten default zeros must not store them; the key appears with the first slot
    // write, which saves all ten pieces.
    EXPECT_FALSE(Prefs::HasKey("TheRecordNumber"));
    GlobalValue::SetRecordSlot(0, 1);
    GlobalValue::SetRecordSlot(6, 1);
    EXPECT_EQ(Prefs::GetString("TheRecordNumber"), "1|0|0|0|0|0|1|0|0|0");
    EXPECT_EQ(GlobalValue::RecordSlot(6), 1);
}

TEST_F(GlobalValueTest, AShortStoredRecordArrayIsPaddedWhenAFarSlotIsSet) {
    Prefs::SetString("TheRecordNumber", "1|0");
    GlobalValue::ReloadRecordNumber();
    // A stored array keeps its own length when loaded: the ten defaults stand in for a missing
    // key, not for missing pieces. Slot 6 lies past the end of these two and reads as 0.
    EXPECT_EQ(GlobalValue::TheRecordNumber, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(GlobalValue::RecordSlot(6), 0);
    // Setting slot 6 grows the array to the full ten slots, not just to the seven that reaching it
    // would take.
    GlobalValue::SetRecordSlot(6, 1);
    EXPECT_EQ(Prefs::GetString("TheRecordNumber"), "1|0|0|0|0|0|1|0|0|0");
}

TEST_F(GlobalValueTest, AMalformedRecordPieceReadsAsZeroAndTheNextWriteRepairsTheArray) {
    Prefs::SetString("TheRecordNumber", "1|zero|0|0|0|0|0|0|0|0");
    // The capture has to exist before the reload, since that is when the bad piece is reported.
    engine::log::Capture capture;
    GlobalValue::ReloadRecordNumber();
    EXPECT_EQ(GlobalValue::TheRecordNumber, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(capture.Contains("stored array \"TheRecordNumber\""));
    GlobalValue::SetRecordSlot(6, 1);
    EXPECT_EQ(Prefs::GetString("TheRecordNumber"), "1|0|0|0|0|0|1|0|0|0");
}

TEST_F(GlobalValueTest, AMissingLuckyDrawTimeBecomesYesterdayAndIsStored) {
    // Taken before the read: if the read happens d later, it stores this time plus d minus 24
    // hours, and the age comes out as 24 hours minus d. That is why the upper bound is exact and
    // the lower one leaves two seconds.
    const LocalDateTime before = LocalNow();
    GlobalValue::ReadLastChoujiangTime();
    const auto stored = ParseLocalDateTime(Prefs::GetString("LastChoujiangTime"));
    ASSERT_TRUE(stored.has_value()) << Prefs::GetString("LastChoujiangTime");
    EXPECT_EQ(*stored, GlobalValue::LastChoujiangTime);
    const auto age = before - GlobalValue::LastChoujiangTime;
    EXPECT_GE(age, std::chrono::hours(24) - std::chrono::seconds(2));
    EXPECT_LE(age, std::chrono::hours(24));
    // Filling in one of the two times must not create the other one's key.
    EXPECT_FALSE(Prefs::HasKey("LastAutoOpenChoujiangTime"));
}

TEST_F(GlobalValueTest, StoredLuckyDrawTimesReadBackAndBadTextIsIgnored) {
    Prefs::SetString("LastAutoOpenChoujiangTime", "2026-12-23T10:15:00");
    GlobalValue::ReadLastAutoOpenChoujiangTime();
    EXPECT_EQ(FormatLocalDateTime(GlobalValue::LastAutoOpenChoujiangTime), "2026-12-23T10:15:00");

    engine::log::Capture capture;
    // In turn: another date order, a day February lacks, hour 24, a space in place of the T, a
    // signed year and a trailing zone letter. After each, the time read earlier stays in memory
    // and the bad text stays in the store.
    for (const char* bad : {"23/12/2026 10:15", "2026-02-30T10:00:00", "2026-12-23T24:00:00",
                            "2026-12-23 10:15:00", "+026-12-23T10:15:00", "2026-12-23T10:15:00Z"}) {
        Prefs::SetString("LastAutoOpenChoujiangTime", bad);
        GlobalValue::ReadLastAutoOpenChoujiangTime();
        EXPECT_EQ(FormatLocalDateTime(GlobalValue::LastAutoOpenChoujiangTime),
                  "2026-12-23T10:15:00")
            << bad;
        EXPECT_EQ(Prefs::GetString("LastAutoOpenChoujiangTime"), bad);
    }
    EXPECT_TRUE(capture.Contains("is not a date-time"));

    // The opposite direction: the refresh writes the time held in memory out as text.
    GlobalValue::LastChoujiangTime = *ParseLocalDateTime("2027-01-02T03:04:05");
    GlobalValue::RefreshLastChoujiangTime();
    EXPECT_EQ(Prefs::GetString("LastChoujiangTime"), "2027-01-02T03:04:05");
}
