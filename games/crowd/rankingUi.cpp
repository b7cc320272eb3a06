/*
 * Rewrites the lines from GameManager's sorted list on each frame while the round counts as
 * started, and leaves them alone otherwise.
 */
#include "games/crowd/rankingUi.h"

#include "games/crowd/CrowdText.h"
#include "games/crowd/GameManager.h"

#include <string>

void rankingUi::Start() {
    for (auto& line : lines)
        if (engine::Text* t = line.get()) t->setText("");
}

void rankingUi::Update() {
    if (!GameManager::isGameStarted) return;
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    const auto& sorted = gm->sortedDataForUI;
    for (size_t k = 0; k < lines.size(); ++k) {
        engine::Text* line = lines[k].get();
        if (!line) continue;
        // Keeps k inside the list: 0 or 1 groups blank all three lines, 2 fill the first two, and
        // 3 or more fill them all.
        const bool shown = sorted.size() > 1 && (k < 2 || sorted.size() > 2);
        if (!shown) {
            line->setText("");
            continue;
        }
        line->setText(
            crowd_text::Cat({sorted[k]->LeaderName, "  ", std::to_string(sorted[k]->GroupCount)}));
        line->color = sorted[k]->groupColor;
    }
}
