// The exchange-code dialog: a text field, redeem and cancel.
#include "app/desktop/ExchangeCode.h"
#include "app/desktop/HostOverlay.h"
#include "app/desktop/Screens.h"
#include "app/desktop/SheetKit.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace arcade::desktop {
namespace {

constexpr Box kField{{540, 1140}, {740, 120}};
constexpr Box kFieldText{{540, 1140}, {680, 100}};

// Redeems what was typed: a valid code answers and closes; anything else only says so.
void Redeem(HostOverlay& overlay, const std::string& typed) {
    if (auto value = ReadExchangeCode(typed)) {
        overlay.AnswerWith(std::to_string(*value));
        overlay.CloseScreen();
    } else {
        overlay.Toast("兑换码无效");
    }
}

}  // namespace

void BuildExchangeDialog(engine::GameObject& root, HostOverlay& overlay) {
    engine::GameObject& card = Card(root, "Card", {{540, 1060}, {900, 780}}).gameObject();
    Label(card, "Title", {{540, 1360}, {820, 80}}, "兑换码", 56);
    Label(card, "Hint", {{540, 1270}, {820, 60}}, "输入兑换码领取礼包", 36, colors::kMuted);

    engine::Image& box = Picture(card, "CodeField", kField, "ui/card", colors::kGray);
    auto& field = box.gameObject().AddComponent<engine::InputField>();
    field.setCharacterLimit(16);
    field.textComponent = &Label(box.gameObject(), "Text", kFieldText, "", 48, colors::kInk,
                                 engine::TextAnchor::MiddleLeft);
    field.placeholder = &Label(box.gameObject(), "Placeholder", kFieldText, "请输入兑换码", 48,
                               colors::kMuted, engine::TextAnchor::MiddleLeft);
    engine::Ref<HostOverlay> self(overlay);
    engine::Ref<engine::InputField> fieldRef(field);
    // Return redeems; an edit ended by a press elsewhere (on cancel, say) does not.
    field.onEndEdit.AddListener([self](const std::string& typed) {
        if (HostOverlay* o = self.get(); o && engine::Input::GetKeyDown(engine::KeyCode::Return))
            Redeem(*o, typed);
    });

    SheetButton(card, "HostCodeSubmit", {{540, 960}, {700, 120}}, ButtonStyle::Primary, "兑换",
                [self, fieldRef] {
                    if (HostOverlay* o = self.get(); o && fieldRef) Redeem(*o, fieldRef->text());
                });
    SheetButton(card, "HostCodeCancel", {{540, 800}, {700, 110}}, ButtonStyle::Secondary, "取消",
                overlay.Closing());
    field.ActivateInputField();  // ready for typing, as the phone's dialog opens with its keyboard
}

}  // namespace arcade::desktop
