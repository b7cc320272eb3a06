/*
 * Reads the stored name each frame, so a rename shows without any signal, and touches the text
 * only when it differs.
 */
#include "games/minibot/OurPlayerName.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"

void OurPlayerName::Start() {
    text_ = gameObject().GetComponentInChildren<engine::Text>(true);
}

void OurPlayerName::Update() {
    engine::Text* t = text_.get();
    if (!t) return;
    std::string name = engine::Prefs::GetString("Name", "a");
    if (t->text() != name) t->setText(std::move(name));
}
