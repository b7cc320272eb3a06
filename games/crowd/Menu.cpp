/*
 * Handles the menu's buttons and the player's name. The name lives in Prefs under NameKey:
 * FirstFill and ChangeName write it, ShowStoredName displays it, and PlayBtnPress copies it into
 * group 0 before starting the round. Calls to the shell go through `bridge`, found in Start, and
 * are skipped when there is none.
 */
#include "games/crowd/Menu.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Utf8.h"
#include "engine/prefs/Prefs.h"
#include "games/crowd/CrowdLog.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/PlayerMaterialChanger.h"
#include "games/crowd/UIManager.h"
#include "shell/GlobalValue.h"
#include "shell/RandomName1.h"
#include "shell/Service.h"

// Sanitises first and cuts second, so the limit applies to the cleaned text. Names are cleaned on
// reading as well as writing, which covers stored values that did not come through here.
std::string Menu::CleanName(std::string_view name) {
    const std::string clean = engine::utf8::Sanitize(name);
    return std::string(engine::utf8::Prefix(clean, kNameLimit));
}

void Menu::Awake() {
    instance = engine::Ref<Menu>(*this);
}

// PlayerName serves as the Prefs key, not as the name itself. The fallback equals GameManager's
// default, so without a manager the same entry is used.
std::string Menu::NameKey() const {
    GameManager* gm = gameManager.get();
    return gm ? gm->PlayerName : std::string("帅帅的我");
}

void Menu::ShowStoredName() {
    if (engine::Text* label = RandomNameText.get())
        label->setText(CleanName(engine::Prefs::GetString(NameKey())));
}

void Menu::Start() {
    bridge = Service::OnMainCamera();
    // References already assigned are kept; only empty ones are looked up.
    if (!gameManager) gameManager = GameManager::Instance;
    if (!uiManager) uiManager = engine::FindObjectOfType<UIManager>();
    ShowStoredName();
    if (engine::GameObject* video = VideoButton.get())
        video->SetActive(GlobalValue::VideoAppear() == 1);
}

void Menu::FirstFill() {
    engine::InputField* field = NameField.get();
    if (!field) return;
    engine::Prefs::SetString(NameKey(), CleanName(field->text()));
    ShowStoredName();
}

void Menu::ChangeName() {
    RandomName1* list = RandomName1::instance.get();
    // The last entry is the empty piece after the final line feed, so it is never drawn.
    if (!list || list->nameLists.size() < 2) {
        crowd_log::Once("Menu: the random-name list has fewer than two entries; the name stays");
        return;
    }
    // The upper bound is exclusive: five entries give 0 to 3. At least two entries are needed for
    // the range to hold anything.
    const int pick = engine::Random::Range(0, static_cast<int>(list->nameLists.size()) - 1);
    engine::Prefs::SetString(NameKey(), CleanName(list->nameLists[static_cast<size_t>(pick)]));
    ShowStoredName();
}

void Menu::PlayBtnPress() {
    if (Service* b = bridge.get()) {
        b->CallVideoAppeared();
        b->CallCommentAppeared();
    }
    GameManager* gm = gameManager.get();
    if (!gm || gm->data.empty()) {
        crowd_log::Once("Menu: no round manager to start");
        return;
    }
    // Must come before StartGame, which checks the bots' drawn names against this one.
    gm->data[0]->LeaderName = CleanName(engine::Prefs::GetString(NameKey()));
    if (UIManager* ui = uiManager.get()) ui->Show(ui->ingamePanel);
    gm->StartGame();
}

// Left and Right only step the index by one; no wrapping or clamping is done here.
void Menu::Left() {
    if (PlayerMaterialChanger* c = lookChooser.get()) c->currentIndex -= 1;
}

void Menu::Right() {
    if (PlayerMaterialChanger* c = lookChooser.get()) c->currentIndex += 1;
}

void Menu::Cdkey() {
    if (Service* b = bridge.get()) b->CallCdkey();
}

void Menu::VideoBtnPress() {
    if (Service* b = bridge.get()) b->CallVideo(3);
}

// Returning to the hub does not depend on the bridge; only the CallUIType before it does.
void Menu::OnBack() {
    if (Service* b = bridge.get()) b->CallUIType();
    // Hub 1 or 2 by the stored layout; any other layout is logged and nothing opens.
    Service::ReturnToHub();
}
