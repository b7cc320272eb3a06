// "1.Game": the knife round. The disc turns in the upper half of the view, the knife waits at
// the bottom; the HUD shows the score, the level with its five icons and the knives left; the
// boss banners, the continue offer and the game-over panel lie hidden over it.
//
// The camera sees 10 world units from bottom to top (5.625 across on the 1080 × 1920 canvas):
// one unit is 192 canvas pixels. The disc's centre sits 1.1 above the middle and the knife
// waits 3.3 below it, so a throw crosses about 2.8 units in four frames. A knife stuck at the
// top of the disc reaches 2.3 units above its centre (canvas y 1610, as the disc bobs): the
// level label and its icons sit above that, under the score and the apples.
#include "games/knife/KnifeRoundScene.h"
#include "games/knife/HomeUi.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Engine.h"
#include "engine/render/ScenePictureList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/knife/AudioController.h"
#include "games/knife/DiscContent.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/KnifeCatalog.h"
#include "games/knife/KnifeCounter.h"
#include "games/knife/RoundArt.h"
#include "games/knife/RoundSounds.h"
#include "shell/Palette.h"
#include "shell/SceneKit.h"
#include "shell/Service.h"

namespace {

// In canvas pixels, with 960 as the middle, y is 960 + 192 × units: the disc's centre lands at
// about 1171 and the waiting knife at about 326.
constexpr engine::Vector3 kDiscAt{0, 1.1f, 0};
constexpr engine::Vector3 kKnifeAt{0, -3.3f, 0};
// The manager gets both colours for the level icons; the grey one also tints the level label and
// the high-score line.
const engine::Color kIconActive = engine::Color::Hex(0xffc83d);
const engine::Color kIconNormal = engine::Color::Hex(0x8a9bb0);

// Stores the address of each widget in `manager`, so the manager has to exist before the HUD is
// built. A box is a centre and a size in canvas pixels: the score's {250, 1800} with width 400
// runs from x 50 to 450.
void BuildHud(engine::GameObject& canvas, GamePlayManager& manager) {
    manager.lblScore = &MakeText(canvas, "lblScore", {{250, 1800}, {400, 130}}, "0",
                                 textsize::kHero, palette::kCream, engine::TextAnchor::MiddleLeft);
    manager.lblStage = &MakeText(canvas, "lblStage", {{540, 1745}, {700, 80}}, "关卡 1",
                                 textsize::kNumber, kIconNormal);
    engine::GameObject& icons = MakeGroup(canvas, "stageIcons", {{540, 1665}, {420, 90}});
    for (int i = 0; i < 5; ++i) {
        const bool boss = i == 4;
        std::string name = "StageIcon";
        name += std::to_string(i + 1);
        // Positions are measured on the whole canvas, not from the icon group. The row runs 380,
        // 460, 540, 620, 700, so it is centred on 540; the larger boss icon, last in the row,
        // still clears its neighbour by 12 pixels (646 to 658).
        const engine::Vector2 at{380 + static_cast<float>(i) * 80, 1665};
        manager.stageIcons.emplace_back(&MakeDecor(
            icons, std::move(name), {at, boss ? engine::Vector2{84, 84} : engine::Vector2{52, 52}},
            boss ? "knife/round/stage_boss" : "knife/round/stage_dot", kIconNormal));
    }
    manager.stageIconActiveColor = kIconActive;
    manager.stageIconNormalColor = kIconNormal;

    // The counter gets a template for one icon, not finished icons. The spacing of 92 is 8 more
    // than the icon's height of 84, and the icons ignore raycasts, so they don't take taps meant
    // for the game.
    engine::GameObject& counterObject = MakeGroup(canvas, "KnifeCounter", {{70, 130}, {60, 60}});
    auto& counter = counterObject.AddComponent<KnifeCounter>();
    counter.knifeIcon = {"KnifeIcon", [](engine::GameObject& icon) {
                             auto& image = icon.AddComponent<engine::Image>();
                             image.sprite = "knife/round/counter_knife";
                             image.raycastTarget = false;
                             engine::RectTransform::Of(icon).setSizeDelta({28, 84});
                         }};
    counter.activeColor = palette::kWhite;
    // The grey of the level icons at 35% opacity, so a deactivated knife stays faintly visible.
    counter.deactiveColor = engine::Color::Hex(0x8a9bb0, 0.35f);
    counter.iconSpacing = 92;
}

// Builds either boss banner from one layout: `arriving` picks the pictures, the ink and the words,
// and nothing else differs. The panel comes back inactive, and the caller must keep the reference
// to be able to show it.
engine::GameObject& BossPanel(engine::GameObject& canvas, std::string name, bool arriving) {
    engine::GameObject& panel = MakeGroup(canvas, std::move(name), kFullScreen);
    MakeDecor(panel, "Banner", {{540, 1000}, {1080, 460}},
              arriving ? "knife/round/boss_banner" : "knife/round/boss_win_banner");
    MakeDecor(panel, "Emblem", {{200, 1000}, {260, 260}},
              arriving ? "knife/round/boss_emblem" : "knife/round/boss_win_emblem");
    const engine::Color ink = arriving ? palette::kWhite : palette::kBrown;
    MakeText(panel, "Title", {{640, 1040}, {760, 130}}, arriving ? "首领来袭!" : "首领击败!",
             textsize::kHero, ink);
    MakeText(panel, "Note", {{640, 935}, {760, 70}},
             arriving ? "击碎首领转盘才能前进" : "干得漂亮，继续前进", textsize::kBody, ink);
    panel.SetActive(false);
    return panel;
}

// Builds the offer from back to front: dimmed screen, panel, then contents. The panel covers y 460
// to 1540, and the ribbon, from 1435 to 1605, straddles its top edge. Everything hangs under
// `view`, so switching that one object shows or hides the whole offer.
void BuildContinueOffer(engine::GameObject& canvas, GamePlayManager& manager) {
    engine::GameObject& view = MakeDim(canvas, "adsShowView");
    manager.adsShowView = &view;
    MakeSliced(view, "Panel", {{540, 1000}, {880, 1080}}, "ui/panel");
    MakeDecor(view, "Ribbon", {{540, 1520}, {760, 170}}, "knife/round/ribbon");
    MakeText(view, "Title", {{540, 1530}, {600, 100}}, "继续挑战?", textsize::kHeading,
             palette::kBrown);
    MakeDecor(view, "TimerTrack", {{540, 1190}, {420, 420}}, "knife/round/timer_track");
    engine::Image& timer =
        MakeDecor(view, "adTimerImage", {{540, 1190}, {420, 420}}, "knife/round/timer_fill");
    // The fill ring shares the track's box exactly, so the part of the ring that is not drawn
    // reveals the track beneath. The sweep goes clockwise round the centre, where the score
    // stands.
    timer.type = engine::Image::Type::Filled;
    timer.fillMethod = engine::Image::FillMethod::Radial360;
    timer.fillOrigin = 2;
    timer.fillClockwise = true;
    manager.adTimerImage = &timer;
    manager.adSocreLbl = &MakeText(view, "adSocreLbl", {{540, 1210}, {300, 130}}, "0",
                                   textsize::kHero, palette::kGold);
    MakeText(view, "ScoreCaption", {{540, 1110}, {300, 56}}, "得分", textsize::kCaption,
             palette::kCream);
    ButtonLook look = PictureButton("knife/round/continue_video");
    // The button spans x 240 to 840 and the label 380 to 800, which keeps the words off the left
    // 140 pixels of the picture.
    look.labelBox = UiBox{{590, 850}, {420, 150}};
    look.labelSize = textsize::kNumber;
    engine::Button& cont =
        KnifeButton(view, "continueBtn", "OnShowAds", {{540, 850}, {600, 170}}, look, "继续游戏",
                    Bind(manager, &GamePlayManager::OnShowAds));
    manager.continueBtn = &cont;
    // Two pictures for the one button; the first is the one it is built with, so the button and
    // the list agree from the start.
    manager.continueSprite = {"knife/round/continue_video", "knife/round/continue_coin"};
    MakeDecor(view, "CoinIcon", {{430, 705}, {72, 72}}, "ui/coin");
    manager.coinText = &MakeText(view, "coinText", {{580, 705}, {220, 72}}, "0", textsize::kNumber,
                                 palette::kCream, engine::TextAnchor::MiddleLeft);
    KnifeButton(view, "CancleAdsShow", "CancleAdsShow", {{540, 565}, {400, 110}}, GrayButton(),
                "不了，谢谢", Bind(manager, &GamePlayManager::CancleAdsShow));
    view.SetActive(false);
}

// Builds the result panel, with its rows placed from the ribbon at the top down to the two wide
// buttons. The texts set here are placeholders, and the manager keeps references to the ones that
// change, the badge and the two wide buttons.
void BuildGameOver(engine::GameObject& canvas, GamePlayManager& manager) {
    engine::GameObject& view = MakeDim(canvas, "gameOverView");
    manager.gameOverView = &view;
    MakeSliced(view, "Panel", {{540, 1000}, {900, 1240}}, "ui/panel");
    MakeDecor(view, "Ribbon", {{540, 1610}, {760, 170}}, "knife/round/ribbon");
    MakeText(view, "Title", {{540, 1620}, {600, 100}}, "游戏结束", textsize::kHeading,
             palette::kBrown);
    manager.gameOverSocreLbl = &MakeText(view, "gameOverSocreLbl", {{540, 1430}, {400, 130}}, "0",
                                         textsize::kHero, palette::kGold);
    // The manager keeps the badge's object and not its image, so that switching it also switches
    // the "Label" child made below.
    engine::GameObject& badge =
        MakeDecor(view, "newBestScore", {{820, 1460}, {260, 110}}, "knife/round/new_best")
            .gameObject();
    MakeText(badge, "Label", {{845, 1462}, {180, 70}}, "新纪录", textsize::kCaption,
             palette::kWhite);
    manager.newBestScore = &badge;
    manager.gameOverStageLbl = &MakeText(view, "gameOverStageLbl", {{540, 1315}, {600, 72}},
                                         "关卡 1", textsize::kNumber, palette::kCream);
    manager.gameoverHighScore = &MakeText(view, "gameoverHighScore", {{540, 1235}, {700, 64}},
                                          "历史最高分：0", textsize::kBody, kIconNormal);
    MakeDecor(view, "CoinIcon", {{300, 1135}, {80, 80}}, "ui/coin");
    manager.gameOverCoinReward =
        &MakeText(view, "gameOverCoinReward", {{580, 1135}, {460, 72}}, "获得奖励：0金币",
                  textsize::kTile, palette::kGold, engine::TextAnchor::MiddleLeft);
    KnifeButton(view, "RestartGame", "RestartGame", {{540, 975}, {600, 150}}, GreenButton(),
                "再来一局", Bind(manager, &GamePlayManager::RestartGame));
    // Pairs each small button's name and picture with the manager method it calls. The `action`
    // text serves as both the object's name and its action name, so adding a button takes a row
    // here and a new loop bound.
    struct Icon {
        const char* action;
        const char* sprite;
        void (GamePlayManager::*op)();
    };
    const Icon icons[] = {
        {"BackToHome", "knife/round/btn_home", &GamePlayManager::BackToHome},
        {"OpenShop", "knife/round/btn_shop", &GamePlayManager::OpenShop},
        {"SettingClick", "knife/round/btn_setting", &GamePlayManager::SettingClick},
        {"ShareClick", "knife/round/btn_share", &GamePlayManager::ShareClick}};
    // The centres fall at x 270, 450, 630 and 810; with a width of 150 that leaves gaps of 30 and
    // keeps the row centred on 540.
    for (int i = 0; i < 4; ++i)
        KnifeButton(view, icons[i].action, icons[i].action,
                    {{270 + static_cast<float>(i) * 180, 790}, {150, 150}},
                    PictureButton(icons[i].sprite), "", Bind(manager, icons[i].op));
    // The bridge calls of these two are wired by the round when it starts.
    ButtonLook star = BlueButton();
    // The handler given here just plays the button sound, unlike the buttons above, which are
    // bound to manager methods.
    manager.starBtn = &KnifeButton(view, "starBtn", "CallComment", {{330, 585}, {380, 140}}, star,
                                   "给个好评", [] { AudioController::ButtonSound(); });
    ButtonLook video = PictureButton("knife/round/btn_video");
    // The button spans x 560 to 940 and its label 660 to 920, so the left 100 pixels of the
    // picture stay free of text.
    video.labelBox = UiBox{{790, 585}, {260, 140}};
    manager.videoBtn = &KnifeButton(view, "videoBtn", "CallVideo", {{750, 585}, {380, 140}}, video,
                                    "看视频", [] { AudioController::ButtonSound(); });
    view.SetActive(false);
}

}  // namespace

// Registers the art and sounds along with the scene, because the builder refers to both by name
// when "1.Game" is built.
void RegisterKnifeRound(engine::Engine& engine) {
    roundart::RegisterRoundArt();
    RegisterRoundSounds();
    engine.RegisterScene("1.Game", BuildKnifeRound);
}

// Builds the scene in dependency order: the camera first, as the manager takes its service from
// there, then the manager, and last the canvas, whose builders write into the manager and bind
// buttons to its methods.
void BuildKnifeRound(engine::Scene& scene) {
    // Discs, knives, apples, the counter's icons and the boss panels come from templates.
    auto& templated = scene.System<engine::ScenePictureList>();
    // The prefix covers the round's own pictures. The knives' pictures are added one by one from
    // the catalogue, so a knife whose sprite is named outside that prefix is still listed.
    templated.AddPrefix("knife/round/");
    for (const KnifeLook& look : KnifeLooks()) templated.Add(look.sprite);
    engine::GameObject& camera = MakeMainCamera(scene, {.background = palette::kNight});

    engine::GameObject& background = scene.Create("Background");
    auto& backdrop = background.AddComponent<engine::SpriteRenderer>();
    // 5.625 × 10 units is 1080 × 1920 pixels at 192 per unit, exactly the camera's view. The order
    // of -10 puts it behind sprites of a higher order.
    backdrop.setSprite({"knife/round/bg", {5.625f, 10}});
    backdrop.setSortingOrder(-10);

    // The two spawn points are bare transforms. The manager is handed these and not the constants,
    // so moving a point moves what is placed by it.
    engine::GameObject& discPoint = scene.Create("circleSpawnPoint");
    discPoint.transform().setPosition(kDiscAt);
    engine::GameObject& knifePoint = scene.Create("KnifeSpawnPoint");
    knifePoint.transform().setPosition(kKnifeAt);

    engine::GameObject& holder = scene.Create("GamePlayManager");
    auto& manager = holder.AddComponent<GamePlayManager>();
    // The same template KnifeSceneController falls back on, so the persistent objects are alike
    // whichever scene is opened first.
    manager.gameMaster = KnifePersistentTemplate();
    manager.service = camera.GetComponent<Service>();
    manager.circleTemplates = DiscTemplates();
    manager.BossTemplates = BossDiscs();
    manager.circleSpawnPoint = &discPoint.transform();
    // A starting value; the shop publishes the player's choice separately, in
    // Game2Manager::selectedKnifeTemplate.
    manager.knifeTemplate = KnifeTemplate(0);
    manager.KnifeSpawnPoint = &knifePoint.transform();
    manager.AppleTemplate = AppleTemplate();
    manager.bossFightStartSounds = {engine::AudioClips::Get("knife/boss_start")};
    manager.bossFightEndSounds = {engine::AudioClips::Get("knife/boss_end")};
    manager.gameOverSfx = engine::AudioClips::Get("knife/game_over");

    engine::GameObject& canvas = MakeCanvas(scene);
    // The panels are built after the HUD so that they lie over it, and the game-over panel comes
    // last.
    BuildHud(canvas, manager);
    manager.bossFightStart = &BossPanel(canvas, "bossFightStart", true);
    manager.bossFightEnd = &BossPanel(canvas, "bossFightEnd", false);
    BuildContinueOffer(canvas, manager);
    BuildGameOver(canvas, manager);
}
