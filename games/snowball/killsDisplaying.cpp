/*
 * Writes the level number once at the start, then polls the static counters in KGlobal every
 * frame. Each counter goes through Show with its own remembered number, which begins at -1, so a
 * count of 0 is still written on the first update.
 */
#include "games/snowball/killsDisplaying.h"

#include "engine/ui/Text.h"
#include "games/snowball/KGlobal.h"

#include <string>

namespace {

void Show(const engine::Ref<engine::Text>& text, const char* literal, int number, int& shown) {
    engine::Text* t = text.get();
    // A missing text returns before the remembered number changes, so the current count is still
    // written once the reference resolves.
    if (!t || number == shown) return;
    std::string line = literal;
    line += std::to_string(number);
    t->setText(std::move(line));
    shown = number;
}

}  // namespace

void killsDisplaying::Start() {
    if (engine::Text* t = LevelText.get()) {
        std::string line = "第 ";
        line += std::to_string(KGlobal::levelnum);
        line += " 关";
        t->setText(std::move(line));
    }
}

void killsDisplaying::Update() {
    Show(AllKillsText, "           总淘汰 : ", KGlobal::KillsNumber, shownKills_);
    Show(PlayerKillsText, "           已击败 : ", KGlobal::PlayerKillsNumber, shownPlayerKills_);
    Show(ReviveText, "             复活机会 : ", KGlobal::revivenum, shownRevives_);
}
