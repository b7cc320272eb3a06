/*
 * Fills the lose panel from KGlobal's static values each time it is enabled, so the knock-out
 * counts and ByKillName must be up to date before the panel is activated.
 */
#include "games/snowball/LoseGameUI.h"

#include "engine/core/Engine.h"
#include "engine/tween/Builders.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"
#include "games/snowball/KGlobal.h"
#include "shell/UiSound.h"

#include <string>

void LoseGameUI::OnEnable() {
    if (auto* fade = GetComponent<engine::FadeGroup>()) {
        fade->setAlpha(0);  // a soft entrance rather than a pop
        engine::DOFade(*fade, 1, kFadeInSeconds);
    }
    PlayUiSound("lose");
    if (engine::Text* t = KillsText.get()) {
        std::string line = "击败：";
        line += std::to_string(KGlobal::PlayerKillsNumber);
        t->setText(std::move(line));
    }
    if (engine::Text* t = ByKillText.get()) {
        std::string line = "被【";
        line += KGlobal::ByKillName;
        line += "】击败";
        t->setText(std::move(line));
    }
    // Eleven characters: every bot still standing when the player went out ranks above it.
    if (engine::Text* t = RankText.get()) {
        std::string line = "第";
        // With 3 bots out, 7 still stand above the player, which gives place 8; with none out the
        // place is 11.
        line += std::to_string(11 - KGlobal::KillsNumber);
        line += "名";
        t->setText(std::move(line));
    }
}

void LoseGameUI::Back() {
    engine::LoadScene("EnterName");
}
