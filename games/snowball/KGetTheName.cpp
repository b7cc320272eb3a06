/*
 * Runs the name screen around one stored preference, kNameKey. Start resets the run's counters and
 * shows the stored name, typing and the random button both write that key, and PlayB loads a
 * random level.
 */
#include "games/snowball/KGetTheName.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "games/snowball/BGMusic.h"
#include "games/snowball/KGlobal.h"
#include "shell/GlobalValue.h"
#include "shell/RandomName1.h"
#include "shell/Service.h"

void KGetTheName::Start() {
    KGlobal::revivenum = 0;
    KGlobal::levelnum = 1;
    const std::string name = engine::Prefs::GetString(kNameKey, kDefaultName);
    if (engine::InputField* field = InputName.get()) field->SetTextWithoutNotify(name);
    ShowStoredName();
    if (engine::GameObject* button = ReviveButton.get())
        button->SetActive(GlobalValue::VideoAppear() == 1);
}

void KGetTheName::GetInput(const std::string& name) {
    engine::log::Info("KGetTheName: name entered \"{}\"", name);
    engine::Prefs::SetString(kNameKey, name.empty() ? std::string(kDefaultName) : name);
    engine::Prefs::SetInt(kHaveNameKey, 1);
}

void KGetTheName::ChangeName() {
    RandomName1* list = RandomName1::instance.get();
    // The last entry is the empty piece after the list's final line feed: it is never drawn.
    if (!list || list->nameLists.size() < 2) {
        engine::log::Warn("KGetTheName: no random names to choose from; the name stays");
        return;
    }
    // The upper bound is exclusive and one is taken off for the empty last piece: five pieces give
    // Range(0, 4), so index 0 to 3. The minimum of two pieces leaves just index 0.
    const int pick = engine::Random::Range(0, static_cast<int>(list->nameLists.size()) - 1);
    engine::Prefs::SetString(kNameKey, list->nameLists[static_cast<size_t>(pick)]);
    ShowStoredName();
}

void KGetTheName::PlayB() {
    engine::LoadScene(RandomLevel());
}

void KGetTheName::OnBack() {
    // The music object is marked to survive scene loads, so leaving the screen does not end it by
    // itself.
    BGMusic::Stop();
    Service::ReturnToHub();
}

void KGetTheName::ShowStoredName() {
    if (engine::Text* label = RandomNameText.get())
        label->setText(engine::Prefs::GetString(kNameKey, kDefaultName));
}

std::string KGetTheName::RandomLevel() {
    std::string scene = "s";
    // The 8 is exclusive, so the highest scene is "s7"; adding an "s8" means raising it to 9.
    scene += std::to_string(engine::Random::Range(1, 8));
    return scene;
}
