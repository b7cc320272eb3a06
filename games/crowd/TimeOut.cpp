/*
 * Fills the time-out panel from GameManager's final ranking and reloads the active scene for
 * another round. Awake publishes the instance, while RestartRound is static and so needs no panel
 * object.
 */
#include "games/crowd/TimeOut.h"

#include "engine/core/Engine.h"
#include "games/crowd/CrowdLog.h"
#include "games/crowd/CrowdText.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"
#include "shell/Service.h"

#include <string>

void TimeOut::Awake() {
    instance = engine::Ref<TimeOut>(*this);
}

void TimeOut::TimeOutPanelActivate() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    const std::vector<GroupRef> ranking = gm->getFinalRakings();
    // Runs over the panel's rows, not the ranking: with 4 groups rows 5 and 6 are blanked. A row
    // lacking either of its texts is logged and skipped, and the rest are still filled.
    for (size_t row = 0; row < names.size(); ++row) {
        engine::Text* name = names[row].get();
        engine::Text* count = counts[row].get();
        if (!name || !count) {
            crowd_log::Once(
                crowd_text::Cat({"TimeOut: row ", std::to_string(row + 1), " is missing"}));
            continue;
        }
        if (row < ranking.size()) {
            name->setText(ranking[row]->LeaderName);
            count->setText(crowd_text::Cat({std::to_string(ranking[row]->GroupCount), " 人"}));
        } else {
            name->setText("");
            count->setText("");
        }
    }
}

void TimeOut::RestartRound() {
    if (engine::Ref<Service> bridge = Service::OnMainCamera()) {
        bridge->CallVideoAppeared();
        bridge->CallCommentAppeared();
    }
    // The count is static and survives LoadScene, so without this the next round would begin with
    // the old total.
    Follower::TotalFollowersCount = 0;
    engine::LoadScene(engine::ActiveSceneName());
}

void TimeOut::Restart() {
    RestartRound();
}
