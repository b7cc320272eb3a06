// "1.Home": the knife game's home. The chosen knife stands on its stage under the title; play,
// the shop, the apple gift, the lucky wheel and the settings sit below it; the way back to the
// hub and the rating button at the top. The lucky wheel opens as a page of its own: the wheel
// turns in the world (the UI draws upright only), its labels and buttons lie on the UI.
#include "games/knife/KnifeHomeScene.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/knife/AudioController.h"
#include "games/knife/CheckCollider.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/HomeArt.h"
#include "games/knife/HomeEffects.h"
#include "games/knife/HomeUi.h"
#include "games/knife/KnifeCatalog.h"
#include "games/knife/LuckyRoll.h"
#include "games/knife/MainMenu2.h"
#include "games/knife/ShowRewardManager.h"
#include "shell/GlobalValue.h"
#include "shell/Palette.h"
#include "shell/Service.h"

#include <array>
#include <cmath>

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// One world unit is 100 canvas pixels: the camera shows 19.2 units top to bottom.
constexpr float kOrthoSize = 9.6f;
// Converts between the two layouts: a world length times 100 is its length on the canvas.
constexpr float kPixelsPerUnit = 100;
// The wheel's centre, in world units and on the canvas.
constexpr Vector3 kWheelAt{0, 1.3f, 0};
// The same point as kWheelAt: the canvas centre (540, 960) raised by 1.3 * 100 = 130 pixels. Move
// both together, or the labels part from the painted wheel.
constexpr Vector2 kWheelOnCanvas{540, 960 + 130};
// In world units, so the wheel is 840 canvas pixels across with a radius of 4.2.
constexpr float kWheelSize = 8.4f;
// Where a segment's amount stands, from the wheel's centre.
constexpr float kLabelRadius = 1.75f;

// A world picture of `size` units at `at`.
engine::SpriteRenderer& WorldSprite(GameObject& parent, std::string name, const char* sprite,
                                    Vector2 size, Vector3 at, int order) {
    GameObject& object = parent.CreateChild(std::move(name));
    // Local to the parent, so pieces made under one object move and hide with it.
    object.transform().setLocalPosition(at);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.setSprite({.name = sprite, .size = size, .pixelsPerUnit = kPixelsPerUnit});
    renderer.setSortingOrder(order);
    return renderer;
}

// A round icon button with its name on a dark pill below it.
engine::Button& IconButton(GameObject& parent, const char* name, Vector2 at, const char* sprite,
                           const char* label, std::function<void()> onClick) {
    // One name serves as both the object's name and the button's action.
    engine::Button& button = KnifeButton(parent, name, name, {at, {180, 180}},
                                         PictureButton(sprite), "", std::move(onClick));
    // Children are placed in canvas coordinates, not relative to the button, hence the `at +`.
    // Being children, the pill and caption still show and hide with it.
    MakeDecor(button.gameObject(), "Pill", {at + Vector2{0, -120}, {180, 64}},
              home_art::kLabelPill);
    MakeText(button.gameObject(), "Caption", {at + Vector2{0, -120}, {180, 60}}, label,
             textsize::kCaption, palette::kCream);
    return button;
}

// Builds the menu page and hands MainMenu2 the pieces it works with later: the knife picture, the
// gift's button, label, dim, effect and sound, and the rating button. The menu component must
// exist already, since the handlers bind to it. The button that opens the wheel is added by
// BuildKnifeHome, once the wheel's page exists.
GameObject& BuildMenu(GameObject& canvas, MainMenu2& menu) {
    GameObject& page = MakeGroup(canvas, "Menu", kFullScreen);
    MakeDecor(page, "TitlePlate", {{540, 1590}, {820, 220}}, home_art::kTitle);
    MakeText(page, "Title", {{540, 1600}, {560, 110}}, "飞刀达人", textsize::kTitle,
             palette::kBrown);
    MakeDecor(page, "Stage", {{540, 1020}, {640, 640}}, home_art::kStage);
    // The chosen knife as stored; the shop shows each new choice here (the shop lives on across
    // visits, so it sets this picture only when the choice changes).
    const auto& looks = KnifeLooks();
    const int chosen = Game2Manager::SelectedKnifeIndex();
    // A stored index may not fit the catalogue: -1 or one past the end shows knife 0, and an empty
    // catalogue gives an empty picture name instead of reading out of bounds.
    const bool known = chosen >= 0 && static_cast<size_t>(chosen) < looks.size();
    engine::Image& knife =
        MakeDecor(page, "selectedKnifeImage", {{540, 1015}, {300, 440}},
                  looks.empty() ? "" : looks[known ? static_cast<size_t>(chosen) : 0].sprite);
    // The box is 300 by 440 but a blade picture is four times as tall as wide, so filling the box
    // would distort it.
    knife.preserveAspect = true;
    menu.selectedKnifeImage = &knife;

    ButtonLook play = PictureButton(home_art::kPlayButton);
    play.labelSize = 60;
    // The label's centre lies 40 pixels right of the button's centre at 540.
    play.labelBox = UiBox{{580, 622}, {380, 100}};
    KnifeButton(page, "OnPlayClick", "OnPlayClick", {{540, 620}, {560, 190}}, play, "开始游戏",
                Bind(menu, &MainMenu2::OnPlayClick));

    IconButton(page, "OpenShopUI", {165, 350}, home_art::kShopButton, "商店",
               Bind(menu, &MainMenu2::OpenShopUI));
    // Built by hand rather than through IconButton, because its caption is a text the menu keeps
    // and changes. The pill and label belong to the page, not to the button, and the pill is 230
    // wide instead of 180.
    engine::Button& gift =
        KnifeButton(page, "OnGiftClick", "OnGiftClick", {{405, 350}, {180, 180}},
                    PictureButton(home_art::kGiftButton), "", Bind(menu, &MainMenu2::OnGiftClick));
    menu.giftButton = &gift;
    MakeDecor(page, "GiftPill", {{405, 230}, {230, 64}}, home_art::kLabelPill);
    engine::Text& giftLabel = MakeText(page, "giftLable", {{405, 230}, {230, 60}}, "",
                                       textsize::kCaption, palette::kGold);
    menu.giftLable = &giftLabel;
    // The fade group sits on the label alone, so fading it leaves the pill as it is.
    menu.giftLableCanvasGroup = &giftLabel.gameObject().AddComponent<engine::FadeGroup>();
    IconButton(page, "OpenSettingUI", {915, 350}, home_art::kSettingsButton, "设置",
               Bind(menu, &MainMenu2::OpenSettingUI));

    KnifeButton(page, "Back", "Back", {{95, 1822}, {150, 150}},
                PictureButton(home_art::kBackButton), "", [ref = engine::Ref<MainMenu2>(menu)] {
                    // KnifeButton makes no sound of its own, so this handler plays it. The Ref
                    // keeps a click from reaching a menu that has been destroyed.
                    AudioController::ButtonSound();
                    if (MainMenu2* m = ref.get()) m->Back();
                });
    // Its action belongs to the scene: the host's rating dialog.
    engine::Button& star = KnifeButton(page, "starBtn", "CallComment", {{255, 1822}, {130, 130}},
                                       PictureButton(home_art::kRatingButton), "", [] {
                                           AudioController::ButtonSound();
                                           // Looked up at the click rather than at build time;
                                           // without a service the button only sounds.
                                           if (Service* service = Service::OnMainCamera().get())
                                               service->CallComment(1);
                                       });
    menu.starBtn = &star.gameObject();

    GameObject& dark =
        MakeImage(canvas, "giftBlackScreen", kFullScreen, "", engine::Color::Hex(0x000000, 0.7f))
            .gameObject();
    // Starts hidden; BuildKnifeHome later moves it above the other pages.
    dark.SetActive(false);
    menu.giftBlackScreen = &dark;
    menu.giftParticle = GiftEffectTemplate();
    menu.giftSfx = engine::AudioClips::Get(home_sound::kGift);
    return page;
}

// The wheel in the world: the stage, the rim and the pointer stand still, the wheel and its
// six segment points turn.
struct WheelWorld {
    // References to objects the scene owns, passed on while the page is being built.
    GameObject& root;
    CheckCollider& pointer;
};
// Builds the turning part in world space and connects it to the roll. It must run before the
// labels are made, because they find their segment points through roll.mRoolPanel, set here.
// Drawing orders run from 0 for the stage through wheel, rim and hub to 4 for the pointer, so each
// piece covers the ones before it.
WheelWorld BuildWheelWorld(engine::Scene& scene, LuckyRoll& roll) {
    GameObject& world = scene.Create("WheelWorld");
    world.transform().setPosition(kWheelAt);
    WorldSprite(world, "Stage", home_art::kWheelPanel, {10.8f, 12.4f}, {0, -0.4f, 0}, 0);
    engine::SpriteRenderer& wheel =
        WorldSprite(world, "Wheel", home_art::kWheel, {kWheelSize, kWheelSize}, {0, 0, 0}, 1);
    // The angle falls by 60 degrees a step. Segment 0 is at 90 degrees, (0, 1.75); segment 1 at 30
    // degrees, about (1.52, 0.88); segment 3 at -90 degrees, straight below the centre.
    for (size_t i = 0; i < kWheelSegments.size(); ++i) {
        // Reward1 at the top, the others clockwise, as painted.
        const float a = (90.0f - 60.0f * static_cast<float>(i)) * engine::math::kDeg2Rad;
        // A child of the wheel, so it turns along. The name is the key BuildWheelPage uses to find
        // it again.
        GameObject& segment = wheel.gameObject().CreateChild(kWheelSegments[i].name);
        segment.transform().setLocalPosition(
            {kLabelRadius * std::cos(a), kLabelRadius * std::sin(a), 0});
    }
    WorldSprite(world, "Rim", home_art::kWheelRim, {9.0f, 9.0f}, {0, -0.04f, 0}, 2);
    WorldSprite(world, "Hub", home_art::kWheelHub, {2.0f, 2.0f}, {0, 0, 0}, 3);
    // Centred at 4.35 and 2 high, the pointer reaches down to 3.35, which is 0.85 inside the
    // wheel's edge at 4.2. It hangs under the world root, not the wheel, and so stays put during a
    // spin.
    GameObject& tip =
        WorldSprite(world, "Pointer", home_art::kWheelPointer, {1.6f, 2.0f}, {0, 4.35f, 0}, 4)
            .gameObject();
    roll.mRoolPanel = &wheel.transform();
    auto& pointer = tip.AddComponent<CheckCollider>();
    // The pointer reports to the roll and carries both wheel sounds itself.
    pointer.luckRoll = &roll;
    pointer.tickSfx = engine::AudioClips::Get(home_sound::kWheelTick);
    pointer.stopSfx = engine::AudioClips::Get(home_sound::kWheelStop);
    // Hidden until the menu's wheel button opens it together with the page.
    world.SetActive(false);
    return {world, pointer};
}

// The reward panel, over the wheel page; the pointer opens it and writes the amount.
void BuildRewardPanel(GameObject& page, CheckCollider& pointer) {
    // A full-screen shade with the panel on it. The pointer receives the root and the amount's
    // text, so both must be made before this function ends; the root then starts hidden.
    GameObject& reward =
        MakeImage(page, "showReward", kFullScreen, "", palette::kShade).gameObject();
    auto& rewardManager = reward.AddComponent<ShowRewardManager>();
    MakeDecor(reward, "Panel", {{540, 1000}, {800, 760}}, home_art::kRewardPanel);
    MakeText(reward, "Title", {{540, 1306}, {560, 90}}, "恭喜获得", textsize::kHeading,
             palette::kBrown);
    MakeDecor(reward, "Coin", {{540, 1090}, {170, 170}}, home_art::kCoin);
    pointer.cointText =
        &MakeText(reward, "cointText", {{540, 965}, {500, 100}}, "", 80, palette::kBrown);
    MakeText(reward, "Unit", {{540, 880}, {300, 60}}, "金币", textsize::kBody, palette::kMuted);
    // Closes through ShowRewardManager, which sits on the panel's root.
    KnifeButton(reward, "Hide", "Hide", {{540, 700}, {340, 130}}, GreenButton(), "领取",
                Bind(rewardManager, &ShowRewardManager::Hide));
    pointer.showReward = &reward;
    reward.SetActive(false);
}

// The page lives on the canvas and the world outside it, so hiding one does not hide the other;
// callers need both.
struct WheelPage {
    GameObject& page;
    GameObject& world;
};
// Builds the wheel's UI around LuckyRoll, which sits on the page and receives the texts and
// buttons it updates. The world comes first because the labels need its segment points, and the
// reward panel last because it needs the pointer.
WheelPage BuildWheelPage(engine::Scene& scene, GameObject& canvas) {
    GameObject& page = MakeGroup(canvas, "LuckyRoll", kFullScreen);
    auto& roll = page.AddComponent<LuckyRoll>();
    WheelWorld world = BuildWheelWorld(scene, roll);

    MakeDecor(page, "TitlePlate", {{540, 1640}, {820, 220}}, home_art::kTitle);
    MakeText(page, "Title", {{540, 1650}, {560, 110}}, "幸运转盘", textsize::kTitle,
             palette::kBrown);
    MakeDecor(page, "CoinBar", {{205, 1822}, {320, 96}}, home_art::kApplePill);
    MakeDecor(page, "CoinIcon", {{95, 1822}, {96, 96}}, home_art::kCoin);
    // Shows the balance at build time; later changes have to be written through roll.coinText.
    roll.coinText =
        &MakeText(page, "CoinText", {{258, 1822}, {200, 80}}, std::to_string(GlobalValue::Coin()),
                  textsize::kNumber, palette::kCream, engine::TextAnchor::MiddleLeft);

    auto& labels = page.AddComponent<HomeWheelLabels>();
    for (const WheelSegment& segment : kWheelSegments) {
        const std::string name = segment.name;
        // Succeeds only while both loops take their names from kWheelSegments.
        engine::Transform* point = roll.mRoolPanel->Find(name);
        engine::Text& label = MakeText(page, name + "Label", {kWheelOnCanvas, {200, 80}},
                                       std::to_string(segment.coins), 56, palette::kWhite);
        // Each label starts at the wheel's centre. The pair ties it to its turning point, so the
        // amount can follow the wheel while its text stays upright.
        labels.pairs.emplace_back(point, &label.transform());
    }

    MakeText(page, "LastCaption", {{470, 600}, {360, 64}}, "今日剩余次数", textsize::kBody,
             palette::kCream, engine::TextAnchor::MiddleRight);
    roll.lastText = &MakeText(page, "lastText", {{740, 600}, {120, 72}}, "4", textsize::kNumber,
                              palette::kGold, engine::TextAnchor::MiddleLeft);

    engine::Ref<LuckyRoll> ref(roll);
    // The coin draw and the video draw fill the same box, so showing both at once would stack one
    // on the other. The roll holds both objects and their texts.
    engine::Button& coinDraw = KnifeButton(page, "StartCoinReward", "OnCoinBtnClick",
                                           {{540, 450}, {520, 140}}, GoldButton(), "", [ref] {
                                               AudioController::ButtonSound();
                                               if (LuckyRoll* r = ref.get()) r->OnCoinBtnClick();
                                           });
    // Left empty here, like the video button's text below.
    roll.startCoinText = &MakeText(coinDraw.gameObject(), "startCoinText", {{540, 452}, {480, 90}},
                                   "", textsize::kButton, palette::kBrown);
    roll.StartCoinReward = &coinDraw.gameObject();
    ButtonLook video = PictureButton(home_art::kVideoButton);
    video.sliced = true;
    engine::Button& videoDraw = KnifeButton(page, "StartVideoReward", "OnVideoBtnClick",
                                            {{540, 450}, {520, 140}}, video, "", [ref] {
                                                AudioController::ButtonSound();
                                                if (LuckyRoll* r = ref.get()) r->OnVideoBtnClick();
                                            });
    // Inside a button spanning 280 to 800, the icon takes 303 to 387 and the label's box 370 to
    // 770, which is why the label is centred at 570 rather than 540.
    MakeDecor(videoDraw.gameObject(), "Video", {{345, 450}, {84, 84}}, "ui/video");
    roll.startVideoText =
        &MakeText(videoDraw.gameObject(), "startVideoText", {{570, 452}, {400, 90}}, "",
                  textsize::kButton, palette::kWhite);
    roll.StartVideoReward = &videoDraw.gameObject();

    BuildRewardPanel(page, world.pointer);
    // Hidden at first, like the world, so the home opens on the menu.
    page.SetActive(false);
    return {page, world.root};
}

}  // namespace

// Puts the scene together: camera and backdrop, canvas, menu page, then the wheel page. The order
// matters, since the menu's handlers need MainMenu2, and the buttons that switch pages need both
// pages.
void BuildKnifeHome(engine::Scene& scene) {
    GameObject& camera = MakeMainCamera(
        scene, {.orthographicSize = kOrthoSize, .background = engine::Color::Hex(0x140c1a)});
    // At 10.8 by 19.2 units it matches the 1080 by 1920 canvas. As a child of the camera it stays
    // in view, and order -10 puts it behind the wheel's pieces.
    WorldSprite(camera, "Background", home_art::kBackground, {10.8f, 19.2f}, {0, 0, 10}, -10);

    GameObject& canvas = MakeCanvas(scene);
    auto& menu = canvas.AddComponent<MainMenu2>();
    GameObject& menuPage = BuildMenu(canvas, menu);
    WheelPage wheel = BuildWheelPage(scene, canvas);

    // The wheel's page and its world open and close together, in place of the menu.
    engine::Ref<GameObject> menuRef(menuPage), pageRef(wheel.page), worldRef(wheel.world);
    // Makes the handler for either direction: show(true) hides the menu and opens the wheel,
    // show(false) does the reverse. The handlers outlive this function, so they copy the Refs
    // instead of capturing locals by reference, and each Ref is checked before use.
    auto show = [menuRef, pageRef, worldRef](bool wheelOn) {
        return [=] {
            AudioController::ButtonSound();
            if (menuRef) menuRef->SetActive(!wheelOn);
            if (worldRef) worldRef->SetActive(wheelOn);
            if (pageRef) pageRef->SetActive(wheelOn);
        };
    };
    // Fills the gap in the menu's lower row: 675 mirrors the gift at 405 about the centre line at
    // 540, as 915 mirrors 165.
    IconButton(menuPage, "OpenWheel", {675, 350}, home_art::kWheelButton, "转盘", show(true));
    // Added after the reward panel, so it would lie over that panel without the reordering below.
    KnifeButton(wheel.page, "CloseWheel", "CloseWheel", {{540, 260}, {320, 116}}, GrayButton(),
                "返回", show(false));
    // The reward panel lies over the whole page, the gift's dim over everything.
    wheel.page.transform().Find("showReward")->SetAsLastSibling();
    // The dim was created before the wheel's page and would otherwise lie beneath it.
    menu.giftBlackScreen->transform().SetAsLastSibling();
}

// Art and sounds are registered ahead of the scene, because its builders ask for them by name.
void RegisterKnifeHome(engine::Engine& engine) {
    home_art::Register();
    home_sound::Register();
    engine.RegisterScene("1.Home", BuildKnifeHome);
}
