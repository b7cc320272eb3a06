// TapToStart: the start screen of the mini-bot arena — the player's name, a random one, the
// bonus video and the way back — and the start tap, which begins the round and plays the intro.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine
class AiManager;

class TapToStart : public engine::Component {
public:
    engine::Ref<engine::InputField> InputName;      // the name field
    engine::Ref<engine::Text> RandomNameText;       // the random-name label
    engine::Ref<engine::GameObject> RandomNameRow;  // the label and its buttons
    engine::Ref<engine::GameObject> StartButton;
    engine::Ref<engine::GameObject> VideoButton;  // the bonus video
    engine::Ref<engine::GameObject> BackButton;
    engine::Ref<AiManager> aiManager;
    engine::Ref<engine::Image> StartSprite;  // faded out by the intro
    engine::Ref<engine::GameObject> Logo;
    engine::Ref<engine::GameObject> Countdown;
    engine::Ref<engine::GameObject> EliminationCounter;
    engine::Ref<engine::GameObject> First, Second, Third;  // the top-three lines

    void Start() override;
    void ChangeName();
    void StartGame();
    // The end of an edit of the name field: the typed name goes into the random-name label,
    // which the start tap stores.
    void EndEdit(const std::string& typed);
    // Opens the name screen.
    void Rename();

private:
    engine::Routine Intro();
    bool started_ = false;
};
