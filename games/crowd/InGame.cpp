/*
 * Copies the latest ranking and the clock's text into the panel on each fixed step of a running
 * round. It reads GameManager::sortedDataForUI and never sorts, so the order is as old as the last
 * ranking, while the counts come live from the shared groups.
 */
#include "games/crowd/InGame.h"

#include "games/crowd/CrowdText.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/GameTimer.h"

#include <string>

void InGame::FixedUpdate() {
    if (!GameManager::isGameStarted) return;
    GameManager* gm = GameManager::Instance.get();
    // The list is empty until the first ranking; this return also makes front() below valid.
    if (!gm || gm->sortedDataForUI.empty()) return;
    const auto& sorted = gm->sortedDataForUI;
    for (size_t k = 0; k < lines.size(); ++k) {
        engine::Text* line = lines[k].get();
        if (!line) continue;
        // A line without its group is cleared, not left showing a group that has gone.
        const bool shown = sorted.size() > 1 && (k < 2 || sorted.size() > 2);
        if (!shown) {
            line->setText("");
            continue;
        }
        line->setText(crowd_text::Cat({"#", std::to_string(k + 1), " ", sorted[k]->LeaderName, "  ",
                                       std::to_string(sorted[k]->GroupCount)}));
        line->color = sorted[k]->groupColor;
    }
    if (engine::Text* kills = killsText.get())
        kills->setText(std::to_string(sorted.front()->KillCount));
    if (engine::Text* time = timeText.get())
        if (GameTimer* t = timer.get()) time->setText(t->text());
}
