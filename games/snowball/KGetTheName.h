// KGetTheName: the name screen "EnterName" — the player's name field, a random-name button,
// the revive button, play (a random level) and back (to the hub). Opening it starts a new run:
// level 1, no revives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class InputField;
class Text;
}  // namespace engine

// The player's stored name: its key, the name used before one is set, and the mark of a set name.
inline constexpr const char* kNameKey = "KName";
inline constexpr const char* kDefaultName = "帅帅的我";
inline constexpr const char* kHaveNameKey = "WeHaveTheName";

class KGetTheName : public engine::Component {
public:
    engine::Ref<engine::InputField> InputName;     // the name field
    engine::Ref<engine::Text> RandomNameText;      // shows the stored name
    engine::Ref<engine::GameObject> ReviveButton;  // shown only when videos are offered

    void Start() override;

    void GetInput(const std::string& name);  // the name field's end of edit
    void ChangeName();
    void PlayB();
    void OnBack();

    // One of the level scenes "s1" to "s7", chosen uniformly (the same one may come again).
    static std::string RandomLevel();

private:
    void ShowStoredName();
};
