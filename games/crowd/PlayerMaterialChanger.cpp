/*
 * Compares currentIndex with the last applied one each frame and, on a change, dresses the
 * preview, copies the look into group 0 and saves the choice. Start restores the saved index, and
 * lastIndex beginning at -1 makes the first Update that has looks apply it.
 */
#include "games/crowd/PlayerMaterialChanger.h"

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "games/crowd/Follower.h"
#include "games/crowd/GameManager.h"

int PlayerMaterialChanger::Wrap(int index, int last) {
    if (index > last) return 1;
    if (index <= 0) return last;
    return index;
}

void PlayerMaterialChanger::Start() {
    if (!gameMangerInstance) gameMangerInstance = GameManager::Instance;
    currentIndex = engine::Prefs::GetInt("PlayerIndexMat", 0);
}

void PlayerMaterialChanger::Update() {
    GameManager* gm = gameMangerInstance.get();
    // Entry 0 is the player's own group, so a second entry is needed before there is a look to
    // choose.
    if (!gm || gm->data.size() < 2) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Q)) --currentIndex;
    if (engine::Input::GetKeyDown(engine::KeyCode::E)) ++currentIndex;
    // With 6 groups last is 5: stepping up from 5 gives 1, and the default 0 becomes 5.
    currentIndex = Wrap(currentIndex, static_cast<int>(gm->data.size()) - 1);
    if (currentIndex == lastIndex) return;
    const GroupRef& look = gm->data[static_cast<size_t>(currentIndex)];
    if (engine::GameObject* p = preview.get()) DressSkinned(*p, look->leaderMaterial);
    lastIndex = currentIndex;
    gm->data[0]->leaderMaterial = look->leaderMaterial;
    if (look->leaderMaterial) gm->data[0]->groupColor = look->leaderMaterial->color;
    engine::Prefs::SetInt("PlayerIndexMat", currentIndex);
}
