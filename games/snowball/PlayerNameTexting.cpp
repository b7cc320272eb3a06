/*
 * Finds the label's Text once, then compares it with the stored name each frame and writes it only
 * when the two differ.
 */
#include "games/snowball/PlayerNameTexting.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "games/snowball/KGetTheName.h"

void PlayerNameTexting::Awake() {
    text_ = gameObject().GetComponentInChildren<engine::Text>(true);
}

void PlayerNameTexting::Update() {
    engine::Text* text = text_.get();
    if (!text) return;
    std::string name = engine::Prefs::GetString(kNameKey, kDefaultName);
    if (name != text->text()) text->setText(std::move(name));
}
