/*
 * Writes the label only when the shared count differs from the number last shown; shown_ starts at
 * -1, so a count of 0 is written too.
 */
#include "games/minibot/EliminationTextBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

void EliminationTextBehaviour::Start() {
    elimination = 0;
    text_ = GetComponent<engine::Text>();
}

void EliminationTextBehaviour::Update() {
    engine::Text* t = text_.get();
    if (!t || shown_ == elimination) return;
    shown_ = elimination;
    t->setText("淘汰数: " + std::to_string(elimination));
}
