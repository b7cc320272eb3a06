/*
 * Builds the revive button and keeps its press as a stored flag, cleared to 0 when the component
 * starts. The click handler has to exist before the component does, so the two are joined through
 * a shared reference that is filled in once the component is added.
 */
#include "games/snowball/revive.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "shell/Service.h"

#include <memory>

void revive::Start() {
    engine::Prefs::SetInt("revive", 0);
}

void revive::OnReviveButton() {
    engine::Prefs::SetInt("revive", 1);
    gameObject().SetActive(false);
}

engine::GameObject& MakeReviveButton(engine::GameObject& parent, UiBox box) {
    ButtonLook look;
    look.sprite = "snowball/ui/button_video";
    look.labelBox = UiBox{box.centre + engine::Vector2{36, 0}, box.size};
    // The marker is added to the button the handler belongs to, so it is known only after.
    auto marker = std::make_shared<engine::Ref<revive>>();
    // Capturing the shared pointer by value keeps the reference alive as long as the handler,
    // after this function has returned.
    engine::Button& button =
        MakeButton(parent, "ReviveButton", "OnReviveButton", box, look, "看视频 复活+1", [marker] {
            if (Service* service = Service::OnMainCamera().get()) service->CallVideo(7);
            if (revive* r = marker->get()) r->OnReviveButton();
        });
    *marker = &button.gameObject().AddComponent<revive>();
    // The icon's centre lies 72 in from the button's left edge: in a box 300 wide that is -150 +
    // 72 = -78 from the middle.
    MakeDecor(button.gameObject(), "Icon",
              {box.centre + engine::Vector2{-box.size.x / 2 + 72, 4}, {84, 84}}, "ui/video");
    return button.gameObject();
}
