/*
 * Builds two canvases: the group markers on one that sorts below, and the menu, in-game and end
 * panels on the other. Each builder makes its widgets and hands pointers to them to the component
 * that will fill them, so those pointers stay good only while the panel lives. BuildCrowdUi then
 * gives the panels to the UIManager and shows the menu last. Boxes are a centre and a size in
 * canvas units, with y growing upwards, and children use the same canvas coordinates as their
 * parents.
 */
#include "games/crowd/CrowdUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/crowd/CityContent.h"
#include "games/crowd/CrowdArt.h"
#include "games/crowd/CrowdText.h"
#include "games/crowd/GameManager.h"
#include "games/crowd/GameTimer.h"
#include "games/crowd/InGame.h"
#include "games/crowd/Indicator.h"
#include "games/crowd/KilledBy.h"
#include "games/crowd/LocationIndicator.h"
#include "games/crowd/Menu.h"
#include "games/crowd/PlayerMaterialChanger.h"
#include "games/crowd/TimeOut.h"
#include "games/crowd/TouchRotateSingle.h"
#include "games/crowd/UIManager.h"
#include "games/crowd/rankingUi.h"
#include "shell/Palette.h"
#include "shell/SceneKit.h"

#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

// Makes the plain texts of these panels. Labels ignore raycasts, so one lying over a button or the
// steering area doesn't take the touch.
engine::Text& Label(GameObject& parent, std::string name, UiBox box, std::string text, int size,
                    Color colour, TextAnchor align = TextAnchor::MiddleCenter) {
    engine::Text& t = MakeText(parent, std::move(name), box, std::move(text), size, colour, align);
    t.richText = false;  // names show as typed, tags and all
    t.raycastTarget = false;
    return t;
}

// Fills in the menu's own pointers (name label, input field, video button) while it builds the
// panel. The Menu component sits on the canvas rather than on this panel, so it is passed in.
GameObject& BuildMenu(GameObject& canvas, Menu& menu) {
    GameObject& panel = MakeGroup(canvas, "Menu", kFullScreen);
    MakeDecor(panel, "Title", {{540, 1700}, {900, 220}}, crowd_art::kTitle);
    Label(panel, "TitleText", {{540, 1712}, {800, 120}}, "人群大作战", textsize::kHero,
          palette::kCream);
    MakeButton(panel, "Back", "OnBack", {{110, 1860}, {180, 96}}, RedButton(), "返回",
               Bind(menu, &Menu::OnBack));
    MakeButton(panel, "Cdkey", "Cdkey", {{930, 1860}, {220, 96}}, BlueButton(), "兑换码",
               Bind(menu, &Menu::Cdkey));
    MakeButton(panel, "Left", "Left", {{150, 1000}, {150, 150}}, BlueButton(), "◀",
               Bind(menu, &Menu::Left));
    MakeButton(panel, "Right", "Right", {{930, 1000}, {150, 150}}, BlueButton(), "▶",
               Bind(menu, &Menu::Right));
    Label(panel, "LookHint", {{540, 1440}, {800, 60}}, "选择你的颜色 · 拖动转身",
          textsize::kCaption, palette::kInk);

    MakeImage(panel, "NameCard", {{540, 520}, crowd_art::kNameCardSize}, crowd_art::kNameCard);
    menu.RandomNameText = &Label(panel, "RandomNameText", {{470, 600}, {640, 90}}, "",
                                 textsize::kHeading, palette::kBrown);
    MakeButton(panel, "ChangeName", "ChangeName", {{880, 600}, {180, 96}}, GoldButton(), "随机",
               Bind(menu, &Menu::ChangeName));
    // The field's visible box is also the object that carries the InputField and the parent of its
    // two texts.
    engine::Image& box =
        MakeSliced(panel, "NameInput", {{540, 460}, {820, 100}}, "ui/card", Color::Hex(0xffffff));
    auto& field = box.gameObject().AddComponent<engine::InputField>();
    // The limit comes from Menu, so typed names and the menu's own code go by one number.
    field.setCharacterLimit(static_cast<int>(Menu::kNameLimit));
    field.targetGraphic = &box;
    // The typed text and the placeholder share this box, so they line up. It spans x 170 to 930
    // inside a field spanning 130 to 950, which leaves 40 units free on the left and 20 on the
    // right.
    const UiBox textBox{{550, 460}, {760, 90}};
    field.textComponent = &Label(box.gameObject(), "Text", textBox, "", textsize::kBody,
                                 palette::kInk, TextAnchor::MiddleLeft);
    field.placeholder = &Label(box.gameObject(), "Placeholder", textBox, "输入你的名字",
                               textsize::kBody, Color::Hex(0x86868e), TextAnchor::MiddleLeft);
    // The listener holds a Ref, not a plain pointer, and checks it on each call, so an edit that
    // ends after the menu is gone does nothing. The text passed in is ignored.
    field.onEndEdit.AddListener([ref = engine::Ref<Menu>(menu)](const std::string&) {
        if (Menu* m = ref.get()) m->FirstFill();
    });
    menu.NameField = &field;

    MakeButton(panel, "PlayBtnPress", "PlayBtnPress", {{540, 250}, {560, 170}}, GreenButton(),
               "开始游戏", Bind(menu, &Menu::PlayBtnPress));
    engine::Button& video =
        MakeButton(panel, "VideoBtn", "VideoBtnPress", {{540, 90}, {520, 110}}, GoldButton(),
                   "看视频 多带2人", Bind(menu, &Menu::VideoBtnPress));
    menu.VideoButton = &video.gameObject();
    return panel;
}

// Puts the steering, the HUD and the short ranking on the panel itself, then hands each the
// widgets it works with. Backgrounds are made before the texts that lie on them, so that the texts
// draw on top.
GameObject& BuildInGame(GameObject& canvas, GameTimer& timer) {
    GameObject& panel = MakeGroup(canvas, "InGame", kFullScreen);
    auto& steering = panel.AddComponent<TouchRotateSingle>();
    auto& hud = panel.AddComponent<InGame>();
    MakeImage(panel, "TimeCard", {{540, 1830}, crowd_art::kTimeCardSize}, crowd_art::kTimeCard);
    hud.timeText = &Label(panel, "TimeText", {{540, 1832}, {280, 100}}, "01:00", textsize::kNumber,
                          palette::kBrown);
    hud.timer = &timer;
    // The HUD and the timer point at the same label, so a change to its text by one shows for the
    // other too.
    timer.timerText = hud.timeText;
    MakeDecor(panel, "Board", {{290, 1640}, crowd_art::kHudSize}, crowd_art::kHud);
    for (int k = 0; k < 3; ++k)
        hud.lines[static_cast<size_t>(k)] =
            &Label(panel, crowd_text::Cat({"Line", std::to_string(k + 1)}),
                   {{300, 1720.0f - 70 * k}, {460, 64}}, "", textsize::kCaption + 4,
                   palette::kCream, TextAnchor::MiddleLeft);
    MakeDecor(panel, "KillsCard", {{900, 1640}, crowd_art::kKillsCardSize}, crowd_art::kKillsCard);
    Label(panel, "KillsLabel", {{900, 1730}, {260, 50}}, "榜首击败", textsize::kCaption - 6,
          palette::kCream);
    hud.killsText = &Label(panel, "KillsText", {{900, 1672}, {260, 70}}, "0", textsize::kNumber,
                           palette::kGold);
    MakeDecor(panel, "PadHint", {{540, 260}, {240, 240}}, crowd_art::kPad);
    // Steering takes the knob's rectangle rather than its picture, since position belongs to the
    // rectangle.
    steering.knob = &engine::RectTransform::Of(
        MakeDecor(panel, "PadKnob", {{540, 260}, {80, 80}}, crowd_art::kPadKnob).gameObject());
    Label(panel, "PadText", {{540, 100}, {700, 60}}, "按住拖动 改变方向", textsize::kCaption,
          palette::kCream);

    // The ranking block under the kills: the top three in short.
    auto& ranking = panel.AddComponent<rankingUi>();
    GameObject& block = MakeGroup(panel, "Ranking", {{900, 1570}, {280, 140}});
    for (int k = 0; k < 3; ++k)
        ranking.lines[static_cast<size_t>(k)] = &Label(
            block, crowd_text::Cat({"Rank", std::to_string(k + 1)}),
            {{900, 1610.0f - 40 * k}, {270, 40}}, "", textsize::kCaption - 10, palette::kCream);
    return panel;
}

// The common base of the two end panels: a dim layer, the card, then the title. Callers add their
// widgets afterwards, so those lie over the card, which spans y 360 to 1600.
GameObject& EndPanel(GameObject& canvas, std::string name, std::string title) {
    GameObject& panel = MakeGroup(canvas, std::move(name), kFullScreen);
    MakeDim(panel, "Dim");
    MakeSliced(panel, "Card", {{540, 980}, {960, 1240}}, crowd_art::kCard);
    Label(panel, "Title", {{540, 1480}, {800, 120}}, std::move(title), textsize::kTitle,
          palette::kGold);
    return panel;
}

// Returns the panel and passes its component back through `out`, since the caller needs both. The
// component belongs to the panel; the caller must not delete it.
GameObject& BuildTimeOut(GameObject& canvas, TimeOut*& out) {
    GameObject& panel = EndPanel(canvas, "TimeOut", "时间到！");
    auto& timeOut = panel.AddComponent<TimeOut>();
    for (int row = 0; row < 6; ++row) {
        // Rows are 120 high and 130 apart, which leaves gaps of 10. The first is centred at 1330
        // and the sixth at 680, so the list ends at 620, above the button's top edge at 560.
        const float y = 1330.0f - 130 * row;
        MakeImage(panel, crowd_text::Cat({"Row", std::to_string(row + 1)}),
                  {{540, y}, crowd_art::kRowSize}, crowd_art::kRow);
        // The place number is fixed here, while names and counts start empty; index 0 of both
        // arrays is therefore first place.
        Label(panel, crowd_text::Cat({"Place", std::to_string(row + 1)}), {{190, y}, {100, 90}},
              std::to_string(row + 1), textsize::kHeading, palette::kCoral);
        timeOut.names[static_cast<size_t>(row)] =
            &Label(panel, crowd_text::Cat({"Name", std::to_string(row + 1)}), {{480, y}, {440, 90}},
                   "", textsize::kBody, palette::kInk, TextAnchor::MiddleLeft);
        timeOut.counts[static_cast<size_t>(row)] = &Label(
            panel, crowd_text::Cat({"Count", std::to_string(row + 1)}), {{820, y}, {200, 90}}, "",
            textsize::kBody, palette::kBrown, TextAnchor::MiddleRight);
    }
    MakeButton(panel, "Restart", "Restart", {{540, 480}, {520, 160}}, GoldButton(), "再来一局",
               Bind(timeOut, &TimeOut::Restart));
    out = &timeOut;
    return panel;
}

// Follows the same pattern as BuildTimeOut. The killer's name starts empty, and its label is made
// after the plate so that it lies on top.
GameObject& BuildKilledBy(GameObject& canvas, KilledBy*& out) {
    GameObject& panel = EndPanel(canvas, "KilledBy", "你被吃掉了！");
    auto& killed = panel.AddComponent<KilledBy>();
    Label(panel, "By", {{540, 1200}, {800, 70}}, "击败你的是", textsize::kBody, palette::kCream);
    MakeImage(panel, "NamePlate", {{540, 1060}, crowd_art::kNamePlateSize}, crowd_art::kNamePlate);
    killed.killerName = &Label(panel, "KillerName", {{540, 1062}, {760, 120}}, "",
                               textsize::kHeading, palette::kCoral);
    MakeButton(panel, "Restart", "Restart", {{540, 600}, {520, 160}}, GoldButton(), "再来一局",
               Bind(killed, &KilledBy::Restart));
    out = &killed;
    return panel;
}

// Makes one marker per group up front and leaves it switched off. A marker has a fixed part, with
// the name and count, and an arrow beside it that can turn without turning the text.
void BuildMarkers(engine::Scene& scene) {
    GameObject& canvas = MakeCanvas(scene, "Indicators");
    canvas.GetComponent<engine::Canvas>()->sortingOrder = -1;  // under the panels
    for (int k = 0; k < city::kGroups; ++k) {
        GameObject& marker = MakeGroup(canvas, crowd_text::Cat({"Indicator ", std::to_string(k)}),
                                       {{540, 960}, {240, 200}});
        auto& indicator = marker.AddComponent<Indicator>();
        GameObject& fixed = MakeGroup(marker, "Stational", {{540, 960}, {240, 130}});
        // The name on a dark plate above the pill: it is drawn in the group colour, which the
        // pill itself wears.
        MakeDecor(fixed, "NamePlate", {{540, 1010}, crowd_art::kTagSize}, crowd_art::kTag,
                  Color::Hex(0x1b2838, 0.8f));
        // The label sits 2 units above its plate's centre and is 10 narrower than the plate, which
        // keeps the text off the edges.
        indicator.onScreenName = &Label(fixed, "Name", {{540, 1012}, {220, 44}}, "",
                                        textsize::kCaption - 8, palette::kCream);
        engine::Image& pill =
            MakeDecor(fixed, "Pill", {{540, 960}, crowd_art::kPillSize}, crowd_art::kPill);
        indicator.onScreenText =
            &Label(fixed, "Count", {{560, 962}, {110, 56}}, "0", textsize::kCaption, palette::kInk);
        // The arrow turns round a pivot below it, the pill's centre: upright it points up out of
        // the pill, turned it points wherever the leader is.
        engine::Image& arrow =
            MakeDecor(marker, "Arrow", {{540, 960}, engine::Vector2(crowd_art::kArrowSize)},
                      crowd_art::kArrow);
        // A pivot of -0.8 on a 56-unit arrow lies 44.8 below its lower edge. The pill reaches 30
        // from its centre, so the arrow circles it with a gap of about 15.
        engine::RectTransform::Of(arrow.gameObject()).setPivot({0.5f, -0.8f});
        // The pill and the arrow are handed over as the marker's images; the name plate is left
        // out and keeps its dark colour.
        indicator.imageRenders = {&pill, &arrow};
        auto& place = marker.AddComponent<LocationIndicator>();
        place.UiStational = &fixed.transform();
        place.UiRotational = &arrow.transform();
        place.offScreenPositionOffset = 0.8f;  // the whole pill stays on the screen
        place.onScreenPositionOffset = {0, 110, 0};
        place.onScreenPositionOffsetArrow = {0, 0, 0};
        // The tracker is switched off separately from the marker object, so activating the marker
        // alone doesn't start it.
        place.setEnabled(false);
        indicator.locationIndicator = &place;
        marker.SetActive(false);
    }
}

}  // namespace

// The manager and the timer must not be null, as both are dereferenced here; the look chooser is
// just stored. The menu gets its links before its panel is built, and the manager learns of the
// UIManager here.
void BuildCrowdUi(engine::Scene& scene, const CrowdUiParts& parts) {
    BuildMarkers(scene);
    GameObject& canvas = MakeCanvas(scene, "Canvas");
    auto& ui = canvas.AddComponent<UIManager>();
    auto& menu = canvas.AddComponent<Menu>();
    menu.gameManager = parts.manager;
    menu.lookChooser = parts.lookChooser;
    menu.uiManager = &ui;
    parts.manager->uiManager = &ui;

    ui.menuPanel = &BuildMenu(canvas, menu);
    ui.ingamePanel = &BuildInGame(canvas, *parts.timer);
    TimeOut* timeOut = nullptr;
    ui.timeOutPanel = &BuildTimeOut(canvas, timeOut);
    ui.timeOut = timeOut;
    KilledBy* killed = nullptr;
    ui.killedByPanel = &BuildKilledBy(canvas, killed);
    ui.killedBy = killed;
    // Called once the four panels are set, so the UIManager knows them when it picks the first.
    ui.Show(ui.menuPanel);
}
