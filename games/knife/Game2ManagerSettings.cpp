// The settings half of Game2Manager: the chosen knife, the two switches and the gift timer.
#include "engine/core/Log.h"
#include "engine/core/TickTime.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/WallClock.h"
#include "games/knife/Game2Manager.h"

#include <string>

using engine::Prefs;
using namespace std::chrono;

namespace {

constexpr std::string_view kSelectedKnifeIndex = "SelectedKnifeIndex";
constexpr std::string_view kGameSound = "GameSound";
constexpr std::string_view kGameVibration = "GameVibration";
constexpr std::string_view kLastBonusTime = "LastBonusTime";

// The stored time of the next gift; `now` when none is stored or the text is unreadable. One
// clock reading serves both, so a missing time is exactly now and never a moment later.
system_clock::time_point StoredGiftTime(system_clock::time_point now) {
    if (!Prefs::HasKey(kLastBonusTime)) return now;
    const std::string text = Prefs::GetString(kLastBonusTime, "");
    const auto ticks = engine::ticks::ParseInt64(text);
    const auto when = ticks ? engine::ticks::FromFileTime(*ticks) : std::nullopt;
    if (!when) {
        engine::log::Warn("stored LastBonusTime \"{}\" is not a file time; the gift is due now",
                          text);
        return now;
    }
    return *when;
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
    Prefs::SetString(kLastBonusTime, std::to_string(engine::ticks::ToFileTime(when)));
}

system_clock::duration Game2Manager::RemendingTimeSpanForGift() {
    const auto now = engine::WallClock::Now();
    return StoredGiftTime(now) - now;
}

bool Game2Manager::GiftAvalible() {
    return RemendingTimeSpanForGift() <= system_clock::duration::zero();
}
