/*
 * Fills the win panel each time it is enabled: the player's row from the stored name and the
 * round's counter, the bot rows from the AI array on the GameManager object. ShowBots does no
 * sorting itself, so the array must be in order before the panel is enabled. Back raises the
 * static level number before loading a scene, so the next level's display already reads the new
 * value.
 */
#include "games/snowball/WinGameUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Builders.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"
#include "games/snowball/AIBehaviour.h"
#include "games/snowball/KGetTheName.h"
#include "games/snowball/KGlobal.h"
#include "shell/GlobalValue.h"
#include "shell/UiSound.h"

#include <string>

namespace {

std::string Kills(int number) {
    std::string line = "击败:";
    line += std::to_string(number);
    return line;
}

// A reference that resolves to nothing is skipped, so one unset text does not stop the other rows
// from being filled.
void Show(const engine::Ref<engine::Text>& text, std::string line) {
    if (engine::Text* t = text.get()) t->setText(std::move(line));
}

}  // namespace

void WinGameUI::OnEnable() {
    if (auto* fade = GetComponent<engine::FadeGroup>()) {
        fade->setAlpha(0);  // a soft entrance rather than a pop
        engine::DOFade(*fade, 1, kFadeInSeconds);
    }
    PlayUiSound("win");
    if (engine::GameObject* button = ReviveButton.get())
        button->SetActive(GlobalValue::VideoAppear() == 1);
    std::string name = engine::Prefs::GetString(kNameKey);
    Show(PlayerName, name.empty() ? std::string(kDefaultName) : std::move(name));
    Show(PlayerKills, Kills(KGlobal::PlayerKillsNumber));
    ShowBots();
}

// The win check sorts the bots by knock-outs, fewest first, so the rows read the array from
// its end.
void WinGameUI::ShowBots() {
    engine::GameObject* manager = engine::Find("GameManager");
    KGlobal* global = manager ? manager->GetComponent<KGlobal>() : nullptr;
    if (!global) {
        engine::log::Warn(
            "WinGameUI: no GameManager with the round's bots; the bot rows stay empty");
        return;
    }
    const int count = static_cast<int>(global->AI.size());
    for (int row = 0; row < kBotRows; ++row) {
        // With 6 bots the rows read indices 5, 4, 3 and 2. With 3 bots the last row gets -1, which
        // blanks it without a warning.
        const int index = count - 1 - row;
        engine::GameObject* bot =
            index >= 0 ? global->AI[static_cast<size_t>(index)].get() : nullptr;
        AIBehaviour* ai = bot ? bot->GetComponent<AIBehaviour>() : nullptr;
        // The shown name is that of the bot's first child, so a bot without children counts as
        // missing, like one whose object is gone or has no AIBehaviour.
        if (!ai || bot->transform().childCount() == 0) {
            if (index >= 0)
                engine::log::Warn("WinGameUI: bot {} of the round is missing", index + 1);
            Show(BotNames[static_cast<size_t>(row)], {});
            Show(BotKills[static_cast<size_t>(row)], {});
            continue;
        }
        Show(BotNames[static_cast<size_t>(row)], bot->transform().GetChild(0).gameObject().name());
        Show(BotKills[static_cast<size_t>(row)], Kills(ai->killnumber));
    }
}

void WinGameUI::Back() {
    KGlobal::levelnum += 1;
    engine::LoadScene(KGetTheName::RandomLevel());
}
