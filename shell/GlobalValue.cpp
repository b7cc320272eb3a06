/*
 * Gives every shared value its stored form in Prefs. The plain numbers and switches are read from
 * the store on each call and keep no copy in memory. The record slots and the two draw times work
 * differently: they sit in static mirrors, which a Reload or Read call fills and a Set or Refresh
 * call writes back. Code that uses a mirror must therefore load it first.
 */
#include "shell/GlobalValue.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "shell/PrefsExtend.h"

#include <algorithm>

using engine::Prefs;

namespace {

constexpr std::string_view kAllSoundPlay = "allSoundPlay";
constexpr std::string_view kRecordNumber = "TheRecordNumber";
constexpr std::string_view kLastChoujiangTime = "LastChoujiangTime";
constexpr std::string_view kLastAutoOpenChoujiangTime = "LastAutoOpenChoujiangTime";

// A switch reads as its default on a new install and the default is written down at once, so
// the store shows what the app assumed before the host answered.
int32_t GetStoringDefault(const std::string& key, int32_t def) {
    // The default is written once only. An install that already holds the key keeps its stored
    // value, even if the default passed here is changed later.
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, def);
    return Prefs::GetInt(key, def);
}

// Loads one draw time into its mirror. `refresh` must be the function that stores this same mirror
// under this same key, since the missing-key path relies on it to write the new value.
void ReadTime(std::string_view key, LocalDateTime& mirror, void (*refresh)()) {
    std::string text = Prefs::GetString(key, "");
    if (text.empty()) {
        // The mirror is set before refresh() because refresh() stores whatever the mirror holds.
        // One day back means a first read at noon on the 5th gives noon on the 4th.
        mirror = LocalNow() - std::chrono::days{1};
        refresh();
        return;
    }
    if (auto parsed = ParseLocalDateTime(text))
        mirror = *parsed;
    else
        engine::log::Warn("stored {} \"{}\" is not a date-time; kept the previous value", key,
                          text);
}

}  // namespace

int32_t GlobalValue::Coin() {
    return Prefs::GetInt(coin, 0);
}
// Stores the number as given, with no lower limit and no adding up; a caller that pays 500 coins
// passes the old balance plus 500.
void GlobalValue::Coin(int32_t value) {
    Prefs::SetInt(coin, value);
}
int32_t GlobalValue::Apple() {
    return Prefs::GetInt(apple, 0);
}
void GlobalValue::Apple(int32_t value) {
    Prefs::SetInt(apple, value);
}
int32_t GlobalValue::VideoAppear() {
    return GetStoringDefault(videoAppear, 0);
}
void GlobalValue::VideoAppear(int32_t value) {
    Prefs::SetInt(videoAppear, value);
}
int32_t GlobalValue::UITpyeAppear() {
    return GetStoringDefault(uiTpyeAppear, 1);
}
void GlobalValue::UITpyeAppear(int32_t value) {
    Prefs::SetInt(uiTpyeAppear, value);
}
int32_t GlobalValue::CommentAppear() {
    return GetStoringDefault(commentAppear, 0);
}
void GlobalValue::CommentAppear(int32_t value) {
    Prefs::SetInt(commentAppear, value);
}
bool GlobalValue::AllSoundPlay() {
    return Prefs::GetInt(kAllSoundPlay, 0) == 1;
}
// Written as 1 or 0 to match the getter, which takes 1 alone as true; a missing key therefore
// reads as false.
void GlobalValue::AllSoundPlay(bool value) {
    Prefs::SetInt(kAllSoundPlay, value ? 1 : 0);
}
int32_t GlobalValue::GetNoTest_BL() {
    return Prefs::GetInt(getNoTest_BL, 100);
}
void GlobalValue::GetNoTest_BL(int32_t value) {
    Prefs::SetInt(getNoTest_BL, value);
}
int32_t GlobalValue::GetShowAdsLevel() {
    return Prefs::GetInt(getShowAdsLevel, 0);
}
void GlobalValue::GetShowAdsLevel(int32_t value) {
    Prefs::SetInt(getShowAdsLevel, value);
}
int32_t GlobalValue::SevenDayValue() {
    return Prefs::GetInt(sevenDayValue, 0);
}
void GlobalValue::SevenDayValue(int32_t value) {
    Prefs::SetInt(sevenDayValue, value);
}
int32_t GlobalValue::Budan() {
    return Prefs::GetInt(budan, 0);
}
void GlobalValue::Budan(int32_t value) {
    Prefs::SetInt(budan, value);
}

void GlobalValue::ReloadRecordNumber() {
    TheRecordNumber = PrefsExtend::GetIntArray(kRecordNumber, 0, kRecordSlots);
}

// Looks at the mirror, not the store, so before the first ReloadRecordNumber every slot reads 0.
int32_t GlobalValue::RecordSlot(size_t slot) {
    return slot < TheRecordNumber.size() ? TheRecordNumber[slot] : 0;
}

// The whole mirror is stored, not just the one slot, so load it with ReloadRecordNumber first;
// otherwise the zeros used as padding replace the other stored slots.
void GlobalValue::SetRecordSlot(size_t slot, int32_t value) {
    // From an empty mirror, slot 6 gives max(7, 10) = 10 entries, while slot 12 gives 13. A mirror
    // that already reaches the slot is never shortened.
    if (TheRecordNumber.size() <= slot) TheRecordNumber.resize(std::max(slot + 1, kRecordSlots), 0);
    TheRecordNumber[slot] = value;
    // On failure the mirror keeps the new value, so this run goes on with it although the store
    // does not have it.
    if (!PrefsExtend::SetIntArray(kRecordNumber, TheRecordNumber))
        engine::log::Error("record slot {} = {} could not be stored", slot, value);
}

void GlobalValue::ReadLastChoujiangTime() {
    ReadTime(kLastChoujiangTime, LastChoujiangTime, &RefreshLastChoujiangTime);
}
// Set LastChoujiangTime before calling this; it takes no value of its own and writes the mirror as
// it stands.
void GlobalValue::RefreshLastChoujiangTime() {
    Prefs::SetString(kLastChoujiangTime, FormatLocalDateTime(LastChoujiangTime));
}
void GlobalValue::ReadLastAutoOpenChoujiangTime() {
    ReadTime(kLastAutoOpenChoujiangTime, LastAutoOpenChoujiangTime,
             &RefreshLastAutoOpenChoujiangTime);
}
void GlobalValue::RefreshLastAutoOpenChoujiangTime() {
    Prefs::SetString(kLastAutoOpenChoujiangTime, FormatLocalDateTime(LastAutoOpenChoujiangTime));
}
