/*
 * Drives the apple counter and the shop's video button on a canvas carried between the knife
 * scenes. Start finds the label and the button by their paths and writes the first count, while
 * Update checks every frame whether to leave. A click only asks for a video; the counter is
 * rewritten when the "UpdateApple" message arrives.
 */
#include "games/knife/GeneralFunction.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/knife/KnifePersistence.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

#include <string>

namespace {

constexpr int kAppleVideoOrder = 17;

}  // namespace

void GeneralFunction::Awake() {
    KeepFirst(intance, *this);
}

void GeneralFunction::Start() {
    engine::GameObject* self = engine::Find("GeneralFunction");
    if (!self) self = &gameObject();
    if (engine::Transform* label = self->transform().Find("TopRightCorner/Text"))
        appleLbl = label->gameObject().GetComponent<engine::Text>();
    if (InKnifeScene()) {
        if (engine::Transform* corner = self->transform().Find("TopRightCorner"))
            corner->gameObject().SetActive(true);
        UpdateApple();
    }
    if (engine::Transform* ads = transform().Find("ShopUI/ParentBG/AdsBtn")) {
        adsButton = ads->gameObject().GetComponent<engine::Button>();
        if (adsButton)
            adsButton->onClick.AddListener([] {
                // Looked up at each click, since the canvas can outlive the scene whose main
                // camera carries the bridge.
                if (Service* service = Service::OnMainCamera().get())
                    service->CallVideo(kAppleVideoOrder);
                else
                    engine::log::Warn("AdsBtn: no bridge on \"Main Camera\" to ask for a video");
            });
    }
}

void GeneralFunction::Update() {
    LeaveWithTheKnifeGame(*this);
}

void GeneralFunction::UpdateApple() {
    // Until Start has found the label, a call here changes nothing.
    if (engine::Text* label = appleLbl.get()) label->setText(std::to_string(GlobalValue::Apple()));
}

bool GeneralFunction::ReceiveMessage(std::string_view method, std::string_view argument) {
    (void)argument;
    if (method != "UpdateApple") return false;
    UpdateApple();
    return true;
}
