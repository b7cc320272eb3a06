/*
 * Runs the start screen: choosing a name, then starting the round and its timed intro.
 * RandomNameText is the working copy of the name; typing changes only that label, while a random
 * pick is also stored at once. StartGame stores whatever the label shows.
 */
#include "games/minibot/TapToStart.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Builders.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "games/minibot/AiManager.h"
#include "games/minibot/Global.h"
#include "games/minibot/TimeBehaviour.h"
#include "games/minibot/Winner.h"
#include "shell/RandomName1.h"

namespace {

constexpr const char* kDefaultName = "小天才";

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace

void TapToStart::Start() {
    const std::string name = engine::Prefs::GetString("Name", kDefaultName);
    if (engine::InputField* field = InputName.get()) field->SetTextWithoutNotify(name);
    if (engine::Text* label = RandomNameText.get()) label->setText(name);
}

void TapToStart::ChangeName() {
    const RandomName1* list = RandomName1::instance.get();
    // The last piece is what follows the list's final line feed: never a name.
    if (!list || list->nameLists.size() < 2) {
        engine::log::Warn("TapToStart: no random names to choose from");
        return;
    }
    // The upper bound is exclusive, so the final piece is left out: with 3 pieces the pick is 0 or
    // 1.
    const int pick = engine::Random::Range(0, static_cast<int>(list->nameLists.size()) - 1);
    engine::Prefs::SetString("Name", list->nameLists[static_cast<size_t>(pick)]);
    if (engine::Text* label = RandomNameText.get())
        label->setText(engine::Prefs::GetString("Name", kDefaultName));
}

void TapToStart::EndEdit(const std::string& typed) {
    if (typed.empty()) return;  // an emptied field keeps the name shown
    if (engine::Text* label = RandomNameText.get()) label->setText(typed);
}

void TapToStart::Rename() {
    engine::LoadScene("GiveYourNameScreen");
}

void TapToStart::StartGame() {
    // A second tap must not start a second Intro.
    if (started_) return;
    started_ = true;
    // These flags are static and outlive the scene, so an earlier round's values are overwritten
    // here.
    Winner::isgameover = false;
    TimeBehaviour::isTime = true;
    Show(BackButton, false);
    // The label wins over the input field, because a random name never reaches the field before
    // this point.
    std::string name = RandomNameText ? RandomNameText->text() : std::string(kDefaultName);
    if (engine::InputField* field = InputName.get()) field->SetTextWithoutNotify(name);
    engine::Prefs::SetString("Name", name);
    engine::Prefs::SetInt("WeHaveTheName", 1);
    if (AiManager* bonus = aiManager.get()) bonus->setEnabled(true);
    Show(StartButton, false);
    Show(VideoButton, false);
    if (engine::InputField* field = InputName.get()) field->gameObject().SetActive(false);
    Show(RandomNameRow, false);
    StartRoutine(Intro());
}

// Counted from the start, First appears after 5 seconds, Second after 7 and Third after 9.
engine::Routine TapToStart::Intro() {
    Global::gamestart = true;
    Show(Countdown, true);
    Show(EliminationCounter, true);
    if (engine::Image* sprite = StartSprite.get()) engine::DOFade(*sprite, 0, 1);
    if (engine::GameObject* logo = Logo.get()) engine::DOLocalMoveX(logo->transform(), 10, 1);
    co_await engine::WaitRealSeconds{1};
    // The logo goes only after its one-second slide has had time to play. The reference is read
    // again because the object may have vanished during the wait.
    if (engine::GameObject* logo = Logo.get()) gameObject().engine().Destroy(*logo);
    co_await engine::WaitRealSeconds{4};
    Show(First, true);
    co_await engine::WaitRealSeconds{2};
    Show(Second, true);
    co_await engine::WaitRealSeconds{2};
    Show(Third, true);
}
