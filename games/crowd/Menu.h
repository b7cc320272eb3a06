// Menu: the crowd game's menu panel "Canvas/Menu" — the player's name (typed or drawn), the look
// arrows, play, the exchange code, the bonus video and back to the hub. (The sound button of the
// menu did nothing, so there is none.)
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

class GameManager;
class PlayerMaterialChanger;
class Service;
class UIManager;

class Menu : public engine::Component {
public:
    static constexpr size_t kNameLimit = 10;  // code points of a name
    static inline engine::Ref<Menu> instance;

    engine::Ref<engine::Text> RandomNameText;
    engine::Ref<engine::InputField> NameField;
    engine::Ref<engine::GameObject> VideoButton;
    engine::Ref<PlayerMaterialChanger> lookChooser;
    engine::Ref<Service> bridge;
    engine::Ref<UIManager> uiManager;
    engine::Ref<GameManager> gameManager;

    void Awake() override;
    void Start() override;

    void FirstFill();
    void ChangeName();
    void PlayBtnPress();
    void Left();
    void Right();
    void Cdkey();
    void OnBack();
    // The bonus video: rewarded video 3, two more starting followers.
    void VideoBtnPress();

    // A name as it is stored and shown: at most kNameLimit code points, malformed bytes replaced.
    static std::string CleanName(std::string_view name);

private:
    std::string NameKey() const;
    void ShowStoredName();
};
