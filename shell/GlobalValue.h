// GlobalValue: the values that every game and both hubs share (coins, apples, the host's remote
// switches, the record slots, the lucky-draw times). Every accessor goes straight to the stored
// settings, so a value written in one scene is seen at once in every other and after a restart.
#pragma once

#include "shell/LocalTime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class GlobalValue {
public:
    GlobalValue() = delete;

    // Stored-settings keys.
    static inline const std::string coin = "Coin";
    static inline const std::string apple = "apple";
    static inline const std::string sevenDayValue = "sevenDayValue";
    static inline const std::string videoAppear = "videoAppear";
    static inline const std::string uiTpyeAppear = "uiTpyeAppear";
    static inline const std::string commentAppear = "commentAppear";
    static inline const std::string getNoTest_BL = "getNoTest_BL";
    static inline const std::string budan = "budan";
    static inline const std::string getShowAdsLevel = "getShowAdsLevel";

    // The ten record slots, a copy of the stored "TheRecordNumber"; empty until first loaded.
    // Slot 0: the first coin pack was bought. Slot 6: the app was rated from a hub (game 5 of
    // hub 1 is unlocked for good).
    static inline std::vector<int32_t> TheRecordNumber;
    static constexpr size_t kRecordSlots = 10;

    // Mirrors of the stored "LastChoujiangTime" / "LastAutoOpenChoujiangTime".
    static inline LocalDateTime LastChoujiangTime{};
    static inline LocalDateTime LastAutoOpenChoujiangTime{};

    // Each getter reads the store; each setter writes it at once. Defaults are for a missing key.
    static int32_t Coin();  // 0
    static void Coin(int32_t value);
    static int32_t Apple();  // 0
    static void Apple(int32_t value);
    // The three host switches store their default on the first read of a new install.
    static int32_t VideoAppear();  // 0; 1 shows the rewarded-video buttons
    static void VideoAppear(int32_t value);
    static int32_t UITpyeAppear();  // 1; 1 selects hub "GameStart1", 2 hub "GameStart2"
    static void UITpyeAppear(int32_t value);
    static int32_t CommentAppear();  // 0; 1 offers the rating dialog and locks games behind it
    static void CommentAppear(int32_t value);
    static bool AllSoundPlay();  // true only when the stored integer is 1
    static void AllSoundPlay(bool value);
    static int32_t GetNoTest_BL();  // 100, a percentage the host reports
    static void GetNoTest_BL(int32_t value);
    static int32_t GetShowAdsLevel();  // 0, an advert level the host reports
    static void GetShowAdsLevel(int32_t value);
    static int32_t SevenDayValue();  // 0
    static void SevenDayValue(int32_t value);
    static int32_t Budan();  // 0
    static void Budan(int32_t value);

    // Record slots.
    // Reloads TheRecordNumber from the store (ten zeros when nothing is stored; nothing written).
    // A malformed piece of the stored array reads as 0; the next SetRecordSlot repairs it.
    static void ReloadRecordNumber();
    // The slot's value; 0 for a slot past the end of a shorter stored array.
    static int32_t RecordSlot(size_t slot);
    // Sets one slot and stores the whole array. A copy too short for the slot is first padded
    // with zeros to ten slots or more (a stored array may hold fewer than ten entries).
    static void SetRecordSlot(size_t slot, int32_t value);

    // Lucky-draw times. Read: a missing time becomes now minus one day and is stored; a stored
    // text that does not parse is ignored and the mirror keeps its value. Refresh: stores the
    // mirror as local date-time text.
    static void ReadLastChoujiangTime();
    static void RefreshLastChoujiangTime();
    static void ReadLastAutoOpenChoujiangTime();
    static void RefreshLastAutoOpenChoujiangTime();
};
