// The settings half of Game2Manager: the chosen knife, the two switches and the gift timer.
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/WallClock.h"
#include "games/knife/Game2Manager.h"

#include <charconv>
#include <string>

using engine::Prefs;
using namespace std::chrono;

namespace {

constexpr std::string_view kSelectedKnifeIndex = "SelectedKnifeIndex";
constexpr std::string_view kGameSound = "GameSound";
constexpr std::string_view kGameVibration = "GameVibration";
constexpr std::string_view kLastBonusTime = "LastBonusTime";

// File time: 100-nanosecond ticks since 1601-01-01 UTC. The system clock counts from 1970-01-01
// UTC, 11 644 473 600 seconds later.
using FileTicks = duration<int64_t, std::ratio<1, 10'000'000>>;
constexpr FileTicks kFileTimeToUnixEpoch = duration_cast<FileTicks>(seconds{11'644'473'600LL});

// The stored time of the next gift; `now` when none is stored or the text is unreadable. One
// clock reading serves both, so a missing time is exactly now and never a moment later.
system_clock::time_point StoredGiftTime(system_clock::time_point now) {
    if (!Prefs::HasKey(kLastBonusTime)) return now;
    const std::string text = Prefs::GetString(kLastBonusTime, "");
    int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc{} || end != text.data() + text.size()) {
        engine::log::Warn("stored LastBonusTime \"{}\" is not a file time; the gift is due now",
                          text);
        return now;
    }
    return system_clock::time_point{
        duration_cast<system_clock::duration>(FileTicks{ticks} - kFileTimeToUnixEpoch)};
}

}  // namespace

int Game2Manager::SelectedKnifeIndex() {
    return Prefs::GetInt(kSelectedKnifeIndex, 0);
}
void Game2Manager::SelectedKnifeIndex(int value) {
    Prefs::SetInt(kSelectedKnifeIndex, value);
}

bool Game2Manager::KSound() {
    return Prefs::GetInt(kGameSound, 1) == 1;
}
void Game2Manager::KSound(bool on) {
    Prefs::SetInt(kGameSound, on ? 1 : 0);
}

bool Game2Manager::Vibration() {
    return Prefs::GetInt(kGameVibration, 1) == 1;
}
void Game2Manager::Vibration(bool on) {
    Prefs::SetInt(kGameVibration, on ? 1 : 0);
}

system_clock::time_point Game2Manager::NextGiftTime() {
    return StoredGiftTime(engine::WallClock::Now());
}

void Game2Manager::NextGiftTime(system_clock::time_point when) {
    const FileTicks ticks =
        duration_cast<FileTicks>(when.time_since_epoch()) + kFileTimeToUnixEpoch;
    Prefs::SetString(kLastBonusTime, std::to_string(ticks.count()));
}

system_clock::duration Game2Manager::RemendingTimeSpanForGift() {
    const auto now = engine::WallClock::Now();
    return StoredGiftTime(now) - now;
}

bool Game2Manager::GiftAvalible() {
    return RemendingTimeSpanForGift() <= system_clock::duration::zero();
}
