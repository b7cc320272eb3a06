// The dash game's screens. Canvas pixels (1080 × 1920, origin bottom-left). The world shows
// through everywhere: the ground's top lies at canvas y 532 and the cube bounces between 585
// and 1245, so the menu row sits on the ground and the mode buttons over the cube's path, where
// nothing moves before a round starts. The middle of the screen (y 900) is left free on the
// start screen, so a stray tap there starts nothing.
#include "games/tumblor/TumblorUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/tumblor/CharacterScroller.h"
#include "games/tumblor/RewardUIController.h"
#include "games/tumblor/TumblorArt.h"
#include "games/tumblor/UIManager.h"
#include "shell/Palette.h"
#include "shell/SceneKit.h"

#include <cmath>
#include <memory>

namespace dash_scene {

namespace {

using engine::Color;
using engine::GameObject;
using Tumblor::UIManager;

// The carousel stands 200 units to the side of the world's origin. The children made in
// BuildSelection take local positions, so moving this one point moves its camera and spotlight
// along with it.
constexpr engine::Vector3 kScrollerAt{200, 0, 0};

// Passes everything on to MakeButton and moves the strings and the handler, so the caller's
// temporaries are not copied again here. The return type is spelled engine::Button because this
// function's own name hides the short form.
engine::Button& Button(GameObject& parent, std::string name, std::string action, UiBox box,
                       const ButtonLook& look, std::string label, std::function<void()> fn) {
    return MakeButton(parent, std::move(name), std::move(action), box, look, std::move(label),
                      std::move(fn));
}

// Starts from the blue look and swaps the picture alone, so label size, colour and box stay those
// of BlueButton. The video buttons on the three screens use it.
ButtonLook GrapeButton() {
    ButtonLook look = BlueButton();
    look.sprite = dash_art::kButtonGrape;
    return look;
}

// A pulse of the score when it changes.
std::shared_ptr<const engine::AnimatorController> ScorePulse() {
    // No transition leads into NewScore and there is no trigger for it, so the state has to be
    // played by name from outside, through ui.scoreAnimator.
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Idle", {.name = "Idle", .length = 0, .sample = [](GameObject& o, float) {
                             o.transform().setLocalScale({1, 1, 1});
                         }});
    c->AddState("NewScore",
                {.name = "NewScore", .length = 0.22f, .sample = [](GameObject& o, float t) {
                     // The scale jumps to its peak and then falls in a straight line: 1.3 at t =
                     // 0, 1.15 at t = 0.11 and 1 at t = 0.22. It ends at Idle's scale, so the way
                     // back shows no step.
                     const float s = 1 + 0.3f * (1 - t / 0.22f);
                     o.transform().setLocalScale({s, s, 1});
                 }});
    c->AddTransition({.from = "NewScore", .to = "Idle", .exitTime = 1.0f});
    return c;
}

// The gift button wiggles while the reward waits.
std::shared_ptr<const engine::AnimatorController> GiftWiggle() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Idle", {.name = "Idle", .length = 0, .sample = [](GameObject& o, float) {
                             // Idle resets both the angle and the scale, because "deactivate" can
                             // arrive in the middle of a wiggle and would otherwise leave the
                             // button tilted or enlarged.
                             o.transform().setLocalEulerAngles({0, 0, 0});
                             o.transform().setLocalScale({1, 1, 1});
                         }});
    c->AddState(
        "Active",
        {.name = "Active", .length = 1.2f, .loop = true, .sample = [](GameObject& o, float t) {
             // One full sine wave per loop of 1.2 s. At t = 0.3, k is 1, giving a tilt of 6
             // degrees and a scale of 1.04. At t = 0.9, k is -1: the tilt is held at 0, while the
             // absolute value swells the scale to 1.04 again. The tilt is cut off at t = 0.6,
             // where the sine crosses zero, so nothing jumps.
             const float k = std::sin(t / 1.2f * 2 * engine::math::kPi);
             o.transform().setLocalEulerAngles({0, 0, t < 0.6f ? 6 * k : 0});
             const float s = 1 + 0.04f * std::abs(k);
             o.transform().setLocalScale({s, s, 1});
         }});
    // UIManager::UpdateDailyReward sets these two triggers by name, so a renamed trigger has to
    // change there as well.
    c->AddTrigger("activate");
    c->AddTrigger("deactivate");
    c->AddTransition({.from = "Idle",
                      .to = "Active",
                      .conditions = {engine::AnimatorCondition::Trigger("activate")}});
    c->AddTransition({.from = "Active",
                      .to = "Idle",
                      .conditions = {engine::AnimatorCondition::Trigger("deactivate")}});
    return c;
}

// The prize pops when it is paid.
std::shared_ptr<const engine::AnimatorController> PrizePop() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Idle", {.name = "Idle", .length = 0, .sample = [](GameObject& o, float) {
                             o.transform().setLocalScale({1, 1, 1});
                         }});
    c->AddState("Pop", {.name = "Pop", .length = 0.4f, .sample = [](GameObject& o, float t) {
                            // Half a sine wave: the scale is 1 at t = 0, 1.35 at t = 0.2 and 1
                            // again at t = 0.4, so the pop both starts and ends without a step.
                            const float s = 1 + 0.35f * std::sin(t / 0.4f * engine::math::kPi);
                            o.transform().setLocalScale({s, s, 1});
                        }});
    c->AddTrigger("Reward");
    c->AddTransition({.from = "Idle",
                      .to = "Pop",
                      .conditions = {engine::AnimatorCondition::Trigger("Reward")}});
    c->AddTransition({.from = "Pop", .to = "Idle", .exitTime = 1.0f});
    return c;
}

// Builds a closed panel and returns its dim, which is the parent of the frame, ribbon, title and
// close button. Showing or hiding the dim therefore takes the whole panel along, including what
// the caller adds later. The box is in canvas pixels. The ribbon and title stay at x 540 whatever
// the box says, so the box should be centred there.
GameObject& Panel(GameObject& canvas, std::string name, UiBox box, std::string title,
                  std::function<void()> close) {
    GameObject& dim = MakeDim(canvas, std::move(name));
    MakeSliced(dim, "Panel", box, "ui/panel");
    // The ribbon, title and close button hang from the box's upper edge. The settings box, centred
    // at y 1000 and 700 high, gives top = 1350 and puts the ribbon's centre at 1340.
    const float top = box.centre.y + box.size.y / 2;
    MakeDecor(dim, "Ribbon", {{540, top - 10}, {620, 150}}, dash_art::kRibbon);
    MakeText(dim, "Title", {{540, top - 4}, {560, 100}}, std::move(title), textsize::kHeading,
             palette::kWhite);
    // The cross follows the right edge: for the settings box it lies at x = 540 + 410 - 40 = 910
    // and y = 1320, partly over the corner.
    Button(dim, "Close", "Close", {{box.centre.x + box.size.x / 2 - 40, top - 30}, {112, 112}},
           PictureButton("ui/close"), "", std::move(close));
    // The panel starts hidden. Rows and buttons the callers add afterwards sit under this inactive
    // parent and stay hidden with it until the manager shows the dim.
    dim.SetActive(false);
    return dim;
}

// The coin display goes under the header group but the back button does not, so ShowGameUI can
// hide the button during a round while the coins stay in view.
void BuildHeader(GameObject& canvas, UIManager& ui) {
    GameObject& header = MakeGroup(canvas, "Header", {{540, 1815}, {1080, 210}});
    MakeSliced(header, "CoinPill", {{370, 1815}, {320, 96}}, "ui/toast");
    MakeDecor(header, "Coin", {{250, 1815}, {84, 84}}, "ui/coin");
    // The left-aligned number starts at x = 405 - 110 = 295, just past the coin's right edge at
    // 292, and grows to the right inside the pill, which ends at 530.
    ui.coinText = &MakeText(header, "coinText", {{405, 1815}, {220, 80}}, "0", textsize::kNumber,
                            palette::kCream, engine::TextAnchor::MiddleLeft);
    ui.header = &header;
    // Right under the canvas: the back key looks for it there.
    Button(canvas, "BackmenuButton", "OnBackMenuButton", {{95, 1815}, {120, 120}},
           PictureButton(dash_art::kIconBack), "", Bind(ui, &UIManager::OnBackMenuButton));
    // The lookup name must match the one given to the button just above, and the button must exist
    // by now, since the result is used without a null check.
    ui.BackmenuButton = canvas.transform().Find("BackmenuButton")->gameObject();
}

// Puts the parts of the start, game and game-over screens side by side on the main canvas, so that
// UIManager can combine them: the mode and menu buttons serve both the start and the game-over
// screen. The game-over group comes first because its shade fills the screen and the shared
// buttons have to lie over it.
void BuildScreens(GameObject& canvas, UIManager& ui) {
    GameObject& over = MakeGroup(canvas, "GameOverUI", {{540, 1480}, {1000, 300}});
    // A light shade, so the buttons read over whatever the round left on the screen.
    MakeDecor(over, "Shade", kFullScreen, "ui/dim", Color(0, 0, 0, 0.3f));
    MakeDecor(over, "Ribbon", {{540, 1500}, {700, 160}}, dash_art::kRibbon);
    MakeText(over, "Label", {{540, 1506}, {600, 100}}, "游戏结束", textsize::kTitle,
             palette::kWhite);
    // The badge is a child of the game-over group, so it shows only when both are on.
    // ShowGameOverUI decides on it anew from HasNewHighScore.
    GameObject& best =
        MakeDecor(over, "newBestScore", {{870, 1680}, {240, 100}}, dash_art::kNewBest).gameObject();
    MakeText(best, "Label", {{870, 1682}, {200, 70}}, "新纪录", textsize::kCaption,
             palette::kBrown);
    ui.newBestScore = &best;
    // Boxes are canvas pixels, not relative to the group, so this button may lie far below the
    // group's own box. It spans y 775 to 905 and fits between the lowest mode button, which ends
    // at 925, and the video button, whose top is 720.
    Button(over, "RestartGame", "RestartGame", {{540, 840}, {560, 130}}, GreenButton(), "再来一局",
           Bind(ui, &UIManager::RestartGame));
    ui.gameOverUI = &over;
    // The score hangs on the canvas, not on the game-over group, because it is shown during the
    // round too. On the start screen it is hidden, where the title takes up part of the same
    // space.
    engine::Text& score =
        MakeText(canvas, "score", {{540, 1640}, {700, 170}}, "0", 132, palette::kWhite);
    ui.score = &score;
    auto& pulse = score.gameObject().AddComponent<engine::Animator>();
    pulse.setController(ScorePulse());
    ui.scoreAnimator = &pulse;

    GameObject& title = MakeGroup(canvas, "Title", {{540, 1530}, {1000, 220}});
    MakeDecor(title, "Logo", {{540, 1530}, {780, 200}}, dash_art::kLogo);
    MakeText(title, "Name", {{540, 1540}, {620, 120}}, "方块冲刺", textsize::kHero,
             palette::kWhite);
    ui.title = &title;
    ui.bestScore = &MakeText(canvas, "bestScore", {{540, 1390}, {700, 64}}, "最高分 0",
                             textsize::kBody, palette::kCream);

    GameObject& modes = MakeGroup(canvas, "ModeButtons", {{540, 1140}, {700, 460}});
    struct Mode {
        const char* name;
        const char* label;
        ButtonLook look;
        float y;
    };
    // The names are more than labels: StartGame compares them to choose game mode 0, 1 or 2. The
    // rows are 150 apart and 130 high, which leaves gaps of 20.
    const Mode list[] = {{"Mode1Btn", "障碍冲刺", GoldButton(), 1290},
                         {"Mode2Btn", "击碎木板", BlueButton(), 1140},
                         {"Mode3Btn", "挑战首领", RedButton(), 990}};
    for (const Mode& m : list) {
        ButtonLook look = m.look;
        look.labelSize = textsize::kTile;
        // The handler captures its own string. StartGame takes a string_view, and the captured
        // copy keeps the characters alive during the call.
        const std::string pressed = m.name;
        // The handler keeps a Ref and checks it at the press, so a press with no manager behind it
        // does nothing.
        engine::Ref<UIManager> ref(ui);
        Button(modes, m.name, "StartGame", {{540, m.y}, {600, 130}}, look, m.label, [ref, pressed] {
            if (UIManager* u = ref.get()) u->StartGame(pressed);
        });
    }
    ui.modeButtons = &modes;

    ui.shopVideoBtn =
        Button(canvas, "ShopVideoBtn1", "WatchVideoForCoins", {{540, 660}, {520, 120}},
               GrapeButton(), "看视频 +50", Bind(ui, &UIManager::WatchVideoForCoins))
            .gameObject();

    // Three icons 150 wide and 180 apart leave gaps of 30. The last ends at x 575, clear of the
    // gift button, which begins at 680.
    GameObject& menu = MakeGroup(canvas, "MenuButtons", {{330, 330}, {560, 170}});
    struct Icon {
        const char* name;
        const char* sprite;
        void (UIManager::*op)();
        float x;
    };
    const Icon icons[] = {
        {"ShowCharacterSelectionScene", dash_art::kIconCubes,
         &UIManager::ShowCharacterSelectionScene, 140},
        {"ShowStoreUI", dash_art::kIconStore, &UIManager::ShowStoreUI, 320},
        {"ShowSettingsUI", dash_art::kIconSettings, &UIManager::ShowSettingsUI, 500}};
    // The icon's name serves both as the object's name and as the action string, and the member
    // pointer lets one loop bind three different handlers.
    for (const Icon& icon : icons)
        Button(menu, icon.name, icon.name, {{icon.x, 330}, {150, 150}}, PictureButton(icon.sprite),
               "", Bind(ui, icon.op));
    ui.menuButtons = &menu;

    ButtonLook gift = PictureButton(dash_art::kGiftButton);
    // The label box is in canvas pixels as well: y 270 to 330, in the lower half of a button that
    // spans 250 to 410. Moving the button means moving this box too.
    gift.labelBox = UiBox{{850, 300}, {320, 60}};
    gift.labelSize = textsize::kCaption;
    gift.labelColor = palette::kBrown;
    engine::Button& daily =
        Button(canvas, "dailyRewardBtn", "GrabDailyReward", {{850, 330}, {340, 160}}, gift,
               "免费奖励!", Bind(ui, &UIManager::GrabDailyReward));
    ui.dailyRewardBtn = &daily.gameObject();
    // Relies on the button's text child being called "Label". UpdateDailyReward later writes the
    // offer or the countdown into it.
    ui.dailyRewardBtnText =
        daily.gameObject().transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    // The animator sits on the button's object, so the label tilts and swells together with the
    // picture.
    auto& wiggle = daily.gameObject().AddComponent<engine::Animator>();
    wiggle.setController(GiftWiggle());
    ui.dailyRewardAnimator = &wiggle;
}

// Both rows come from one table. In a row the on and the off button share one spot and one toggle
// handler, so one of the two has to be hidden for the row to read right. UIManager::Update calls
// its two button updates while this panel is shown.
void BuildSettings(GameObject& canvas, UIManager& ui) {
    GameObject& panel = Panel(canvas, "settingsUI", {{540, 1000}, {820, 700}}, "设置",
                              Bind(ui, &UIManager::HideSettingsUI));
    struct Row {
        const char* label;
        const char* on;
        const char* off;
        const char* onSprite;
        const char* offSprite;
        void (UIManager::*toggle)();
        float y;
        // Pointers to the manager's fields, so the loop can store each new button in the right
        // member without a branch per row.
        engine::Ref<GameObject> UIManager::*onRef;
        engine::Ref<GameObject> UIManager::*offRef;
    };
    const Row rows[] = {
        {"音效", "soundOnBtn", "soundOffBtn", dash_art::kSoundOn, dash_art::kSoundOff,
         &UIManager::ToggleSound, 1060, &UIManager::soundOnBtn, &UIManager::soundOffBtn},
        {"音乐", "musicOnBtn", "musicOffBtn", dash_art::kMusicOn, dash_art::kMusicOff,
         &UIManager::ToggleMusic, 880, &UIManager::musicOnBtn, &UIManager::musicOffBtn}};
    for (const Row& r : rows) {
        MakeText(panel, std::string(r.on) + "Label", {{400, r.y}, {300, 80}}, r.label,
                 textsize::kHeading, palette::kCream);
        // The action string is derived from the handler by comparing member pointers. A third row
        // with another toggle would be given "ToggleMusic" here unless this line changes too.
        const char* action = r.toggle == &UIManager::ToggleSound ? "ToggleSound" : "ToggleMusic";
        // The dot binds tighter than the member-pointer operator, so this reads as ui.*(r.onRef):
        // the field of ui that the row names.
        ui.*r.onRef = Button(panel, r.on, action, {{700, r.y}, {150, 150}},
                             PictureButton(r.onSprite), "", Bind(ui, r.toggle))
                          .gameObject();
        ui.*r.offRef = Button(panel, r.off, action, {{700, r.y}, {150, 150}},
                              PictureButton(r.offSprite), "", Bind(ui, r.toggle))
                           .gameObject();
    }
    ui.settingsUI = &panel;
}

void BuildStore(GameObject& canvas, UIManager& ui) {
    GameObject& panel = Panel(canvas, "storeUI", {{540, 1000}, {860, 820}}, "商店",
                              Bind(ui, &UIManager::HideStoreUI));
    MakeDecor(panel, "VideoCoins", {{540, 1130}, {300, 300}}, dash_art::kCoinStack);
    ui.storeVideoBtn =
        Button(panel, "ShopVideoBtn3", "WatchVideoForCoins", {{540, 900}, {560, 130}},
               GrapeButton(), "看视频 +50 金币", Bind(ui, &UIManager::WatchVideoForCoins))
            .gameObject();
    // Has the same name as the menu's cube icon. The two have different parents, so their paths
    // differ, and both call the same handler.
    Button(panel, "ShowCharacterSelectionScene", "ShowCharacterSelectionScene",
           {{540, 740}, {560, 130}}, GoldButton(), "挑选方块",
           Bind(ui, &UIManager::ShowCharacterSelectionScene));
    ui.storeUI = &panel;
}

// Built on a bare dim instead of Panel, so it has no ribbon and no cross; the button at the bottom
// is what closes it. The sunburst, gift box and prize share the centre at y 1050 and are created
// from back to front.
void BuildReward(GameObject& canvas, UIManager& ui) {
    GameObject& dim = MakeDim(canvas, "rewardUI");
    MakeSliced(dim, "Panel", {{540, 1060}, {880, 1180}}, "ui/panel");
    auto& reward = dim.AddComponent<Tumblor::RewardUIController>();
    reward.sunburst =
        MakeDecor(dim, "sunburst", {{540, 1050}, {1000, 1000}}, dash_art::kSunburst).gameObject();
    reward.animatedGiftBox =
        MakeDecor(dim, "animatedGiftBox", {{540, 1050}, {400, 400}}, dash_art::kGiftBox)
            .gameObject();
    GameObject& prize = MakeGroup(dim, "reward", {{540, 1050}, {600, 400}});
    MakeDecor(prize, "Coin", {{540, 1120}, {220, 220}}, "ui/coin");
    reward.rewardText = &MakeText(prize, "rewardText", {{540, 930}, {500, 140}}, "0",
                                  textsize::kHero, palette::kGold);
    // The animator is on the group, so the coin and the amount pop as one. No reference to it is
    // stored here: code that wants to set "Reward" has to fetch it from the prize object.
    prize.AddComponent<engine::Animator>().setController(PrizePop());
    reward.reward = &prize;
    MakeText(dim, "Note", {{540, 1560}, {800, 90}}, "每日奖励", textsize::kTitle, palette::kCream);
    Button(dim, "HideRewardUI", "HideRewardUI", {{540, 600}, {420, 130}}, GoldButton(), "收下",
           Bind(ui, &UIManager::HideRewardUI));
    dim.SetActive(false);
    ui.rewardUI = &dim;
    ui.rewardController = &reward;
}

void BuildSelection(engine::Scene& scene, UIManager& ui) {
    // The carousel lives far off in the world and has its own camera, seeing only its layer.
    const int layer = engine::Layers::NameToLayer("CharacterSelectionUI");
    // The carousel and its canvas are two separate objects in the scene, so opening or closing the
    // selection has to switch both.
    GameObject& scrollerObject = scene.Create("CharacterScroller");
    scrollerObject.transform().setPosition(kScrollerAt);
    GameObject& cameraObject = scrollerObject.CreateChild("characterScrollerCamera");
    cameraObject.transform().setLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.setOrthographic(true);
    // Taken as half the view's height, 6.4 gives a view 12.8 units high and, at 1080 × 1920, 12.8
    // × 1080 / 1920 = 7.2 wide. That is the width of the spotlight picture below, so a change here
    // calls for one there.
    camera.setOrthographicSize(6.4f);
    camera.setDepth(5);
    camera.setCullingMask(engine::Layers::Mask(layer));
    camera.setBackgroundColor(Color::Hex(0x241a4a));
    GameObject& spot = scrollerObject.CreateChild("Spotlight");
    // Without the layer the camera's culling mask would leave the spotlight out. The same holds
    // for anything else that is to appear in the carousel.
    spot.setLayer(layer);
    spot.transform().setLocalPosition({0, 0.2f, 1});
    auto& light = spot.AddComponent<engine::SpriteRenderer>();
    light.setSprite({dash_art::kSpotlight, {7.2f, 7.2f}});
    light.setSortingOrder(-10);
    auto& scroller = scrollerObject.AddComponent<Tumblor::CharacterScroller>();
    scroller.characterScrollerCamera = &camera;
    scroller.centerPoint = {0, 0.6f, 0};
    scroller.originalScale = 2.2f;
    ui.characterScroller = &scrollerObject;

    GameObject& canvas = MakeCanvas(scene, "CharacterSelectionUI");
    MakeText(canvas, "Title", {{540, 1660}, {800, 110}}, "选择方块", textsize::kTitle,
             palette::kWhite);
    MakeSliced(canvas, "CoinPill", {{540, 1815}, {320, 96}}, "ui/toast");
    MakeDecor(canvas, "Coin", {{420, 1815}, {84, 84}}, "ui/coin");
    // These texts and buttons are stored in the scroller, not in the manager, because prices,
    // coins and the choice of button belong to the carousel.
    scroller.totalCoins =
        &MakeText(canvas, "totalCoins", {{575, 1815}, {220, 80}}, "0", textsize::kNumber,
                  palette::kCream, engine::TextAnchor::MiddleLeft);
    Button(canvas, "CloseCharacterSelectionScene", "CloseCharacterSelectionScene",
           {{960, 1815}, {112, 112}}, PictureButton("ui/close"), "",
           Bind(ui, &UIManager::CloseCharacterSelectionScene));
    MakeText(canvas, "Hint", {{540, 1400}, {900, 70}}, "左右滑动挑选", textsize::kBody,
             palette::kCream);
    scroller.priceImg =
        MakeDecor(canvas, "priceImg", {{450, 760}, {84, 84}}, "ui/coin").gameObject();
    scroller.priceText =
        &MakeText(canvas, "priceText", {{580, 760}, {200, 80}}, "0", textsize::kNumber,
                  palette::kGold, engine::TextAnchor::MiddleLeft);
    engine::Ref<Tumblor::CharacterScroller> ref(scroller);
    // Does for the scroller what Bind does for the manager. The inner lambda copies the Ref and
    // the member pointer, so the handlers stay valid after this function returns.
    auto call = [ref](void (Tumblor::CharacterScroller::*op)()) {
        return [ref, op] {
            if (Tumblor::CharacterScroller* s = ref.get()) (s->*op)();
        };
    };
    // The select, unlock and lock buttons fill the same rectangle, one for each state a cube can
    // be in, so no more than one of them should be active at a time.
    scroller.selectButon =
        Button(canvas, "selectButon", "SelectCharacter", {{540, 600}, {480, 130}}, GreenButton(),
               "使用", call(&Tumblor::CharacterScroller::SelectCharacter))
            .gameObject();
    scroller.unlockButton =
        Button(canvas, "unlockButton", "UnlockCharacter", {{540, 600}, {480, 130}}, GoldButton(),
               "购买", call(&Tumblor::CharacterScroller::UnlockCharacter))
            .gameObject();
    ButtonLook locked = GrayButton();
    locked.labelColor = palette::kInk;
    // Pressing it just calls ButtonClickSound and never reaches UnlockCharacter; the label tells
    // the player why.
    scroller.lockButton = Button(canvas, "lockButton", "ButtonClickSound", {{540, 600}, {480, 130}},
                                 locked, "金币不足", Bind(ui, &UIManager::ButtonClickSound))
                              .gameObject();
    ui.ShopVideoBtn2 =
        Button(canvas, "ShopVideoBtn2", "WatchVideoForCoins", {{540, 440}, {480, 120}},
               GrapeButton(), "看视频 +50", Bind(ui, &UIManager::WatchVideoForCoins))
            .gameObject();
    // Both halves are switched off last, once the references are filled, so the scene opens on the
    // main canvas and not on the carousel.
    canvas.SetActive(false);
    scrollerObject.SetActive(false);
    ui.characterSelectionUI = &canvas;
}

}  // namespace

// The order of these calls sets what covers what on the main canvas: the settings and store panels
// come after the screens and the header, and the reward after them. The selection has a canvas of
// its own.
void BuildUi(engine::Scene& scene, UIManager& ui) {
    GameObject& canvas = MakeCanvas(scene, "MainCanvas");
    ui.mainCanvas = &canvas;
    BuildScreens(canvas, ui);
    BuildHeader(canvas, ui);  // over the game-over shade
    BuildSettings(canvas, ui);
    BuildStore(canvas, ui);
    BuildReward(canvas, ui);
    BuildSelection(scene, ui);
}

}  // namespace dash_scene
