/*
 * Builds the arena's interface on top of a finished world: name tags over the characters, the
 * plaques of the round, the start screen and the end panels. Its pieces are mostly created hidden
 * and handed by pointer to the scripts that use them: TapToStart gets the start screen and
 * plaques, TimeBehaviour and the kill zones' KillEvents get the end panels. The order in
 * BuildMinibotUi matters, since Ends looks up the TimeBehaviour that Hud creates, and the camera's
 * follow script must already be in the scene to receive the badge.
 */
#include "games/minibot/MinibotUi.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScenePictureList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/minibot/AiManager.h"
#include "games/minibot/ControlScript.h"
#include "games/minibot/EliminationTextBehaviour.h"
#include "games/minibot/GenerateNameForTopBoth.h"
#include "games/minibot/KillEvent.h"
#include "games/minibot/LCameraFollow.h"
#include "games/minibot/MinibotArt.h"
#include "games/minibot/OurPlayerName.h"
#include "games/minibot/TapToStart.h"
#include "games/minibot/TimeBehaviour.h"
#include "games/minibot/TopLine.h"
#include "games/minibot/TrackSceneObject.h"
#include "games/minibot/Winner.h"
#include "shell/Palette.h"
#include "shell/SceneKit.h"
#include "shell/Service.h"
#include "shell/VideoRewardScripts.h"
#include "shell/qmtbBack.h"
#include "shell/retry.h"

#include <string>

namespace {

using engine::GameObject;

constexpr int kNameLimit = 10;  // code points: a longer name would not fit its tag
constexpr UiBox kTagBox{{540, 960}, {280, 72}};
constexpr engine::Vector2 kTagOffset{0, 46};  // pixels above the head
// The top three's plaque reaches lowest, at 1648 - 190 / 2 = 1553, so this leaves 23 points below
// it. Each name tag gets the value as its HiddenAbove; if a plaque is moved or grows, check it
// again.
constexpr float kHudBottom = 1530;            // the lowest edge of the head-up plaques

// A kit button drawn with a picture painted at the size it is shown: copied whole, as its
// pieces would land on half pixels of the output.
ButtonLook Shown(ButtonLook look, const char* sprite) {
    look.sprite = sprite;
    look.sliced = false;
    return look;
}

ButtonLook SkyButton(const char* sprite) {
    ButtonLook look = Shown(BlueButton(), sprite);
    look.labelColor = palette::kWhite;
    return look;
}

// Taking the size from the picture's own ShownSize keeps it drawn at the size it was painted, so
// nothing is scaled.
UiBox Box(engine::Vector2 centre, minibot_art::ShownSize size) {
    return {centre, {size.width, size.height}};
}

// Makes one tag for each living holder, counting the index down to 0, which is the player's; an
// empty list makes no tags. The texts start empty, and the script added at the end of each turn
// differs between the player and the bots.
void Labels(engine::Scene& scene, const MinibotWorld& world) {
    GameObject& canvas = engine::Canvas::Create(scene, "NameLabels", 0).gameObject();
    // Bots first, so the player's tag lies over theirs in a crowd.
    for (size_t k = world.holders.size(); k-- > 0;) {
        GameObject* holder = world.holders[k].get();
        // A skipped holder leaves a gap in the BotName numbers, because they come from the index
        // and not from a count of tags made.
        if (!holder) continue;
        const bool player = k == 0;
        std::string name = player ? "PlayerName" : "BotName" + std::to_string(k);
        GameObject& tag = MakeDecor(canvas, std::move(name), kTagBox,
                                    player ? minibot_art::kTagPlayer : minibot_art::kTagBot)
                              .gameObject();
        engine::Text& text = MakeText(tag, "Text", kTagBox, "", textsize::kCaption,
                                      player ? palette::kBrown : palette::kCream);
        text.richText = false;
        // A long name may shrink from the caption size down to 26 to stay inside the 280 wide tag.
        text.bestFit = true;
        text.bestFitMinSize = 26;
        text.bestFitMaxSize = textsize::kCaption;
        auto& track = tag.AddComponent<TrackSceneObject>();
        track.TrackObject = holder;
        track.Offset = kTagOffset;
        track.HiddenAbove = kHudBottom;
        if (player)
            tag.AddComponent<OurPlayerName>();
        else
            tag.AddComponent<GenerateNameForTopBoth>();
    }
}

// The plaques at the top: the countdown in the middle, the eliminations left, the top three
// right; all hidden until the intro shows them.
void Hud(GameObject& canvas, TapToStart& start) {
    // Boxes are given in canvas points even for children: the plaques below sit under the clock
    // yet carry their own places on the canvas, 170 and 850 across, not offsets from 540.
    GameObject& clock = MakeDecor(canvas, "Countdown", Box({540, 1830}, minibot_art::kHudClockSize),
                                  minibot_art::kHudClock)
                            .gameObject();
    MakeText(clock, "TimeText", {{540, 1830}, {280, 100}}, "02:00", textsize::kNumber,
             palette::kWhite)
        .gameObject()
        .AddComponent<TimeBehaviour>();
    // The plaques under the eliminations and the top three show with the clock.
    MakeDecor(clock, "KillsPlaque", Box({170, 1830}, minibot_art::kHudKillsSize),
              minibot_art::kHudKills);
    MakeDecor(clock, "TopPlaque", Box({850, 1648}, minibot_art::kHudTopSize), minibot_art::kHudTop);
    clock.SetActive(false);
    start.Countdown = &clock;

    // This text shares its plaque's centre but is a child of the canvas, not of the clock, so it
    // has to be hidden and shown on its own. It is made after the clock so that it lies over the
    // plaque.
    engine::Text& kills = MakeText(canvas, "EliminationText", {{170, 1830}, {300, 80}}, "",
                                   textsize::kCaption, palette::kWhite);
    kills.gameObject().AddComponent<EliminationTextBehaviour>();
    kills.gameObject().SetActive(false);
    start.EliminationCounter = &kills.gameObject();

    // Makes one hidden line of the top three. Each box starts at 860 - 400 / 2 = 660, which is 30
    // inside the plaque's left edge at 630. The lines are 52 apart with the middle one at 1648,
    // the plaque's own centre, so moving the plaque means moving all three.
    const auto line = [&canvas](const char* name, float y) -> GameObject& {
        engine::Text& t = MakeText(canvas, name, {{860, y}, {400, 56}}, "", textsize::kCaption - 4,
                                   palette::kWhite, engine::TextAnchor::MiddleLeft);
        t.richText = false;
        t.gameObject().SetActive(false);
        return t.gameObject();
    };
    GameObject& first = line("FirstText", 1700);
    first.AddComponent<FirstText>();
    GameObject& second = line("secondText", 1648);
    second.AddComponent<secondText>();
    GameObject& third = line("thirdtext", 1596);
    third.AddComponent<thirdtext>();
    start.First = &first;
    start.Second = &second;
    start.Third = &third;
}

// Builds what is seen before the round and stores each part in TapToStart, which needs them to
// change the screen later. The caller must have a Service, as the video button's script keeps a
// pointer to it.
void StartScreen(GameObject& canvas, TapToStart& start, Service& service) {
    GameObject& logo =
        MakeDecor(canvas, "Logo", {{540, 1460}, {860, 300}}, minibot_art::kLogo).gameObject();
    MakeText(logo, "Title", {{540, 1420}, {760, 130}}, "迷你机器人", textsize::kHero,
             palette::kWhite);
    start.Logo = &logo;
    start.StartSprite =
        &MakeDecor(canvas, "StartSprite", {{540, 700}, {240, 240}}, minibot_art::kHand);

    // The row groups the plate, the random name, the change button and, further down, the rename
    // button, so that switching the row switches them all.
    GameObject& row = MakeGroup(canvas, "RandomNameRow", {{540, 1180}, {900, 130}});
    MakeDecor(row, "Plate", Box({470, 1180}, minibot_art::kNamePlateSize), minibot_art::kNamePlate);
    engine::Text& label = MakeText(row, "RandomNameText", {{470, 1180}, {520, 100}}, "",
                                   textsize::kHeading - 8, palette::kBrown);
    label.richText = false;
    start.RandomNameText = &label;
    MakeButton(row, "ChangeName", "ChangeName", Box({830, 1180}, minibot_art::kSideButtonSize),
               SkyButton(minibot_art::kSideButton), "换", Bind(start, &TapToStart::ChangeName));
    start.RandomNameRow = &row;

    engine::Image& box =
        MakeImage(canvas, "InputName", Box({470, 1030}, minibot_art::kNameCardSize),
                  minibot_art::kNameCard, palette::kWhite);
    auto& field = box.gameObject().AddComponent<engine::InputField>();
    field.setCharacterLimit(kNameLimit);
    field.targetGraphic = &box;
    // The text spans 220 to 740 inside a card of 190 to 750, which keeps the typing 30 clear of
    // the left edge and 10 clear of the right.
    const UiBox textBox{{480, 1030}, {520, 96}};
    field.textComponent = &MakeText(box.gameObject(), "Text", textBox, "", textsize::kBody,
                                    palette::kInk, engine::TextAnchor::MiddleLeft);
    // Typed markup stays plain text here, as it does on the tags.
    field.textComponent->richText = false;
    field.placeholder =
        &MakeText(box.gameObject(), "Placeholder", textBox, "输入你的昵称", textsize::kBody,
                  engine::Color::Hex(0x86868e), engine::TextAnchor::MiddleLeft);
    // Holding a Ref instead of a plain reference lets an edit that ends after TapToStart is gone
    // pass without effect.
    field.onEndEdit.AddListener([ref = engine::Ref<TapToStart>(start)](const std::string& typed) {
        if (TapToStart* s = ref.get()) s->EndEdit(typed);
    });
    start.InputName = &field;
    // The button is placed beside the name field, below the row's own box, and then moved under
    // the row so that it appears and disappears with it.
    MakeButton(canvas, "Rename", "Rename", Box({830, 1030}, minibot_art::kSideButtonSize),
               SkyButton(minibot_art::kSideButton), "改名", Bind(start, &TapToStart::Rename))
        .gameObject()
        .transform()
        .SetParent(&row.transform(), true);

    ButtonLook play = Shown(GreenButton(), minibot_art::kStartButton);
    play.labelSize = 60;
    start.StartButton = &MakeButton(canvas, "StartGame", "StartGame",
                                    Box({540, 460}, minibot_art::kStartButtonSize), play,
                                    "开始游戏", Bind(start, &TapToStart::StartGame))
                             .gameObject();

    // The button is made with an empty handler because its VideoRewardScripts can only be added
    // once the button's object exists; the listener follows after that. The 4 in the label is
    // fixed text and does not follow the length of BonusPlaces(), which lists four.
    GameObject& video =
        MakeButton(canvas, "rewardBtnClick", "rewardBtnClick",
                   Box({540, 290}, minibot_art::kVideoButtonSize),
                   SkyButton(minibot_art::kVideoButton), "看视频 +4 份迷你机器人", {})
            .gameObject();
    auto& reward = video.AddComponent<VideoRewardScripts>();
    reward.service = &service;
    video.GetComponent<engine::Button>()->onClick.AddListener(
        [ref = engine::Ref<VideoRewardScripts>(reward)] {
            if (VideoRewardScripts* r = ref.get()) r->rewardBtnClick();
        });
    start.VideoButton = &video;

    GameObject& back =
        MakeButton(canvas, "Back", "Back", Box({110, 1830}, minibot_art::kBackButtonSize),
                   Shown(RedButton(), minibot_art::kBackButton), "返回", {})
            .gameObject();
    // The script sits on the button itself, so it is added first and bound to the click
    // afterwards.
    auto& home = back.AddComponent<qmtbBack>();
    back.GetComponent<engine::Button>()->onClick.AddListener(Bind(home, &qmtbBack::Back));
    start.BackButton = &back;
}

// Makes a continue button with a retry script of its own. Both ends use it, so a change to the
// look, label or action here reaches the time-out panel and the player's elimination alike.
GameObject& ContinueButton(GameObject& parent, std::string name, UiBox box) {
    GameObject& b = MakeButton(parent, std::move(name), "retryy", box,
                               Shown(GoldButton(), minibot_art::kContinueButton), "继续", {})
                        .gameObject();
    auto& again = b.AddComponent<retry>();
    b.GetComponent<engine::Button>()->onClick.AddListener(Bind(again, &retry::retryy));
    return b;
}

// The ends: the time-out panel with its continue button, the end text both ends show, and the
// continue button shown when the player is out.
void Ends(engine::Scene& scene, const MinibotWorld& world, Service& service) {
    // The 10 puts the panels above the main canvas at 5 and the name tags at 0.
    GameObject& canvas = engine::Canvas::Create(scene, "Panels", 10).gameObject();
    // The end text comes first with the card it is written on; the time-out's title and the
    // continue buttons lie over that card.
    GameObject& end = MakeGroup(canvas, "TheWinner", kFullScreen);
    MakeDim(end, "Shade");
    MakeDecor(end, "Panel", {{540, 1000}, {900, 1100}}, minibot_art::kPanel);
    engine::Text& text =
        MakeText(end, "Text", {{540, 1230}, {820, 200}}, "", textsize::kHeading, palette::kDeepSea);
    text.richText = false;
    auto& winner = end.AddComponent<Winner>();
    winner.endText = &text;
    winner.service = &service;
    MakeText(end, "RankLabel", {{380, 1010}, {300, 80}}, "排名", textsize::kBody, palette::kMuted);
    winner.paiming =
        &MakeText(end, "paiming", {{380, 920}, {300, 110}}, "", textsize::kHero, palette::kSky);
    MakeText(end, "KillLabel", {{700, 1010}, {300, 80}}, "淘汰", textsize::kBody, palette::kMuted);
    winner.taotai =
        &MakeText(end, "taotai", {{700, 920}, {300, 110}}, "", textsize::kHero, palette::kCoral);
    end.SetActive(false);

    // This group has no shade or card of its own and relies on TheWinner being shown with it. Its
    // title at 1440 falls within that card, which spans 450 to 1550 in height.
    GameObject& win = MakeGroup(canvas, "WinImage", kFullScreen);
    MakeText(win, "Title", {{540, 1440}, {700, 110}}, "时间到！", textsize::kTitle,
             palette::kDeepSea);
    ContinueButton(win, "Continue", Box({540, 560}, minibot_art::kContinueButtonSize));
    win.SetActive(false);

    // It takes the same place as the time-out's continue button but hangs directly on the canvas,
    // so it can be shown without WinImage.
    GameObject& lost =
        ContinueButton(canvas, "ContinueButton", Box({540, 560}, minibot_art::kContinueButtonSize));
    lost.SetActive(false);

    // The true makes the search include inactive objects: Hud has already switched the clock off,
    // and without it the TimeBehaviour would not be found and the time-out would have no panels.
    if (auto* time = scene.engine().FindObjectOfType<TimeBehaviour>(true)) {
        time->WinImage = &win;
        time->TheWinner = &end;
    }
    for (const engine::Ref<GameObject>& zone : world.killZones)
        if (GameObject* z = zone.get()) {
            // Each kill zone in the world must carry a KillEvent, since the pointer is used
            // unchecked. All zones share the one end text and the one button.
            auto* kill = z->GetComponent<KillEvent>();
            kill->text = &end;
            kill->button = &lost;
        }
}

}  // namespace

// Returns a recipe that builds a fresh stick on the object it is given. The function captures
// nothing, so the template can be kept and run long after this call.
engine::Template JoystickTemplate() {
    return {"joystick", [](GameObject& o) {
                engine::RectTransform::Of(o).setSizeDelta({300, 300});
                o.AddComponent<engine::Image>().sprite = minibot_art::kStickBase;
                // Neither the base nor the knob takes touches, so the pictures never block what
                // lies under them.
                o.GetComponent<engine::Image>()->raycastTarget = false;
                GameObject& knob = o.CreateChild("Knob");
                engine::RectTransform::Of(knob).setSizeDelta({140, 140});
                auto& image = knob.AddComponent<engine::Image>();
                image.sprite = minibot_art::kStickKnob;
                image.raycastTarget = false;
                auto& stick = o.AddComponent<engine::Joystick>();
                // With the knob's centre 120 out, its half width of 70 reaches 190, which is 40
                // past the edge of the 300 wide base.
                stick.setRadius(120);
                stick.handle = &engine::RectTransform::Of(knob);
            }};
}

void BuildMinibotUi(engine::Scene& scene, const MinibotWorld& world, AiManager& bonus) {
    // The Service is optional: without one, the start screen and the ends are left out, and the
    // fields they would fill in TapToStart, TimeBehaviour and the KillEvents are not set here.
    // Tags, plaques, badge and joystick are still made.
    Service* service = scene.engine().FindObjectOfType<Service>();
    Labels(scene, world);
    MakeCanvas(scene, "Canvas1");
    GameObject& canvas = engine::Canvas::Create(scene, "Canvas", 5).gameObject();
    // Made before Hud and StartScreen because both fill in its fields.
    auto& start = scene.Create("TapToStart").AddComponent<TapToStart>();
    start.aiManager = &bonus;
    Hud(canvas, start);
    // The badge, hidden (transparent) until a growth plays it.
    engine::Image& badge =
        MakeDecor(canvas, "SizeUp", {{540, 1380}, {200, 200}}, minibot_art::kSizeUp);
    badge.color.a = 0;
    if (auto* follow = scene.engine().FindObjectOfType<LCameraFollow>()) follow->SizeUp = &badge;
    if (service) {
        StartScreen(canvas, start, *service);
        Ends(scene, world, *service);
    }
    if (GameObject* player = world.player.get())
        player->GetComponent<ControlScript>()->joystick = JoystickTemplate();
    // The stick is made from its template at the first touch: its pictures are painted ahead.
    auto& more = scene.System<engine::ScenePictureList>();
    more.Add(minibot_art::kStickBase);
    more.Add(minibot_art::kStickKnob);
}
