/*
 * Builds the settings panel from a table of switches and keeps its buttons in step with the shared
 * HostSwitches. Each table row yields two buttons, and each button is remembered as a choice: the
 * switch it writes, the value, and the image and text to recolour. A press writes the value
 * through the shared pointer and repaints every choice, so the switches themselves are the only
 * record of what is selected. Opening the panel repaints too, which picks up changes made while it
 * was hidden.
 */
#include "app/desktop/SettingsPanel.h"

#include "app/desktop/HostOverlay.h"
#include "app/desktop/SheetKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace arcade::desktop {
namespace {

using Switches = HostSwitches;

// One switch and its two buttons. The three arrays run in parallel: the button in column c shows
// labels[c], stores values[c] and is pressed by the name actions[c].
struct Row {
    const char* title;
    int Switches::*field;
    std::array<const char*, 2> labels;
    std::array<int, 2> values;
    std::array<const char*, 2> actions;
};

// Values are written out because they aren't the column number everywhere: the UI type uses 1 and
// 2, the other two switches 0 and 1. The size of choices_ must stay twice the number of rows.
constexpr std::array<Row, 3> kRows{{
    {"界面类型",
     &Switches::uiType,
     {"1 号大厅", "2 号大厅"},
     {1, 2},
     {"HostUiType1", "HostUiType2"}},
    {"视频按钮", &Switches::video, {"隐藏", "显示"}, {0, 1}, {"HostVideo0", "HostVideo1"}},
    {"评价按钮", &Switches::comment, {"隐藏", "显示"}, {0, 1}, {"HostComment0", "HostComment1"}},
}};

}  // namespace

SettingsPanel& SettingsPanel::Create(engine::GameObject& parent,
                                     std::shared_ptr<HostSwitches> switches,
                                     std::shared_ptr<const SessionSaver> saver) {
    engine::GameObject& root = Group(parent, "HostSettings", kWholeScreen);
    auto& panel = root.AddComponent<SettingsPanel>(std::move(switches), std::move(saver));
    // The button handlers hold this reference and test it on each press, so a press does nothing
    // once the panel is gone.
    engine::Ref<SettingsPanel> self(panel);

    Picture(root, "Dim", kWholeScreen, "ui/dim", colors::kDim);
    engine::GameObject& card = Card(root, "Card", {{540, 960}, {940, 1340}}).gameObject();
    Label(card, "Title", {{540, 1540}, {800, 90}}, "宿主设置", 60);
    Label(card, "Hint", {{540, 1460}, {820, 60}}, "F1 打开或关闭此面板", 34, colors::kMuted);
    for (size_t r = 0; r < kRows.size(); ++r) {
        const float y = 1310.0f - static_cast<float>(r) * 200.0f;
        Label(card, std::string("Row") + std::to_string(r + 1), {{290, y}, {340, 80}},
              kRows[r].title, 44, colors::kInk, engine::TextAnchor::MiddleLeft);
        for (size_t c = 0; c < 2; ++c) {
            // Row and column flattened: row 2, column 1 gives 5, the last slot. The handler
            // captures the same index that the slot is filled under below.
            const size_t index = r * 2 + c;
            engine::Button& button =
                SheetButton(card, kRows[r].actions[c],
                            {{580.0f + static_cast<float>(c) * 230.0f, y}, {210, 110}},
                            ButtonStyle::Secondary, kRows[r].labels[c], [self, index] {
                                if (SettingsPanel* p = self.get()) p->Choose(index);
                            });
            // The background image sits on the button's own object and the text on its "Label"
            // child, hence the two different lookups.
            panel.choices_[index] = {kRows[r].field, kRows[r].values[c],
                                     button.gameObject().GetComponent<engine::Image>(),
                                     button.gameObject().GetComponentInChildren<engine::Text>()};
        }
    }
    Label(card, "Note", {{540, 730}, {840, 110}}, "修改后，游戏下一次查询时生效", 38,
          colors::kMuted);
    SheetButton(card, "HostSaveRecording", {{540, 590}, {560, 110}}, ButtonStyle::Secondary,
                "保存本次录像", [self] {
                    if (SettingsPanel* p = self.get()) p->SaveRecording();
                });
    SheetButton(card, "HostSettingsClose", {{540, 430}, {420, 120}}, ButtonStyle::Primary, "关闭",
                [self] {
                    if (SettingsPanel* p = self.get()) p->Toggle();
                });
    // Nothing is painted as chosen yet; the first Toggle does that before the panel shows.
    root.SetActive(false);
    return panel;
}

void SettingsPanel::Toggle() {
    const bool opening = !open();
    if (opening) Refresh();
    gameObject().SetActive(opening);
}

bool SettingsPanel::open() const {
    return gameObject().activeSelf();
}

// The index comes from the handlers made in Create and isn't checked here. All choices are
// repainted, since the other button of the pair must lose its gold.
void SettingsPanel::Choose(size_t index) {
    const Choice& choice = choices_[index];
    (*switches_).*choice.field = choice.value;
    Refresh();
}

void SettingsPanel::SaveRecording() {
    // Without an overlay above the panel, the press ends here and no recording is saved either.
    HostOverlay* overlay = gameObject().GetComponentInParent<HostOverlay>();
    if (!overlay) return;
    // Both the pointer and the function inside it may be empty. The function is looked up at press
    // time, and its result is the toast's text.
    overlay->Toast(saver_ && *saver_ ? (*saver_)() : std::string("回放中，不保存录像"));
}

void SettingsPanel::Refresh() {
    for (const Choice& choice : choices_) {
        // A switch holding neither value of its pair leaves both buttons gray.
        const bool chosen = (*switches_).*choice.field == choice.value;
        if (engine::Image* image = choice.image.get()) {
            image->sprite = chosen ? "ui/button_gold" : "ui/button_gray";
            image->color = engine::Color::white;
        }
        if (engine::Text* label = choice.label.get())
            label->color = chosen ? colors::kGoldInk : colors::kInk;
    }
}

}  // namespace arcade::desktop
