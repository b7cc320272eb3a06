// The keeper scene's panels on the canvas "GUIs", each a full-screen group named after its
// class. Layout in canvas pixels (1080 × 1920, origin bottom-left): the character sits at
// y 346 and the keeper starts at y 730, so the menus keep their buttons above y 490 and the
// round's display keeps to the top 250 pixels. The main menu leaves the band around y 900 free
// of buttons: a tap there reaches the keeper (taps reach the game too) and nothing else.
#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "games/keeper/Enlarge.h"
#include "games/keeper/FBLikeToUnlock.h"
#include "games/keeper/FadeText.h"
#include "games/keeper/GUIElement.h"
#include "games/keeper/GUIManager.h"
#include "games/keeper/GameOverGUI.h"
#include "games/keeper/InGameGUI.h"
#include "games/keeper/KeeperArt.h"
#include "games/keeper/KeeperSceneParts.h"
#include "games/keeper/LikeUsButton.h"
#include "games/keeper/MainMenuGUI.h"
#include "games/keeper/OneMoreChanceGUI.h"
#include "games/keeper/PauseGUI.h"
#include "games/keeper/ShopGUI.h"
#include "games/keeper/SliderController.h"
#include "games/keeper/StackManager.h"
#include "games/keeper/TextBumperEffect.h"
#include "games/keeper/TutorialGUI.h"
#include "shell/Palette.h"
#include "shell/Service.h"

namespace keeper {

namespace {

using engine::TextAnchor;

// A button that is only a picture; its callers pass an empty label.
ButtonLook IconLook(const char* sprite) {
    return Look(PictureButton(sprite));
}

// The rewarded-video buttons: blue, the kit's secondary.
ButtonLook VideoLook() {
    return Look(BlueButton());
}

// A full-screen group that starts hidden. It is switched off before the caller adds the panel's
// component and children, so nothing of it shows while it is being built.
engine::GameObject& Panel(engine::GameObject& canvas, const char* name) {
    engine::GameObject& panel = MakeGroup(canvas, name, kFullScreen);
    panel.SetActive(false);
    return panel;
}

// A panel's box that pops in when the panel shows.
engine::GameObject& PopBox(engine::GameObject& panel, UiBox box) {
    // Children of the returned box still give their places in canvas pixels, not relative to the
    // box: the pause title at y 1280 lies in a box centred on y 1000.
    engine::Image& image = MakeSliced(panel, "Box", box, "ui/panel");
    engine::GameObject& o = image.gameObject();
    auto& pop = o.AddComponent<Enlarge>();
    // The pop effect has to be listed in the GUIElement's spawn effects as well as added to the
    // object. Both sit on the box and not on the panel, so the dimmed background stays out of the
    // pop.
    o.AddComponent<GUIElement>().spawnEffects.push_back(&pop);
    return o;
}

// Looks the service up at the time of the click; if it is gone by then, the click does nothing.
void VideoCall(engine::Ref<Service> service, int order) {
    if (Service* s = service.get()) s->CallVideo(order);
}

// Fills the menu's own texts and also hands two buttons to the GUI manager, which is why it takes
// both. A box is given as centre and size, so a button's edges lie half its size from the first
// pair.
void BuildMainMenu(GUIManager& gui, MainMenuGUI& menu) {
    engine::GameObject& panel = menu.gameObject();
    MakeText(panel, "Title", {{540, 1600}, {900, 140}}, "守护者", 120, palette::kCream);
    MakeText(panel, "Subtitle", {{540, 1490}, {900, 70}}, "别让任何东西碰到小伙伴", textsize::kBody,
             palette::kCream);
    menu.highscoreText = &MakeText(panel, "highscoreText", {{540, 1385}, {800, 70}}, "最高分  ",
                                   textsize::kCaption, palette::kGold);
    menu.gamesPlayedText = &MakeText(panel, "gamesPlayedText", {{540, 1320}, {800, 60}},
                                     "已玩局数  ", textsize::kCaption, palette::kCream);
    engine::Text& hint = MakeText(panel, "TapHint", {{540, 1200}, {900, 70}},
                                  "按住拖动光环，挡开落下的东西", textsize::kBody, palette::kWhite);
    hint.gameObject().AddComponent<FadeText>();
    MakeButton(panel, "PlayButton", "OnPlayButtonClick", {{540, 1040}, {560, 160}},
               Look(GreenButton()), "开始游戏", Bind(menu, &MainMenuGUI::OnPlayButtonClick));
    // Its top edge is at 825 + 65 = 890 and the play button's bottom at 1040 - 80 = 960. The free
    // band at y 900 lies between them, so moving or enlarging either button can close it.
    MakeButton(panel, "ShopButton", "OnShopButtonClick", {{540, 825}, {480, 130}},
               Look(GoldButton()), "皮肤商店", Bind(menu, &MainMenuGUI::OnShopButtonClick));
    MakeButton(panel, "RateButton", "OnRateButtonClick", {{540, 680}, {480, 120}},
               Look(BlueButton()), "给游戏评分", Bind(menu, &MainMenuGUI::OnRateButtonClick));
    MakeButton(panel, "BackButton", "OnBackMainButtonClick", {{100, 1810}, {120, 120}},
               IconLook(art::kIconBack), "", Bind(menu, &MainMenuGUI::OnBackMainButtonClick));
    // The bridge calls of these two are wired by the GUI manager when it starts.
    gui.VideoBtn = &MakeButton(panel, "VideoBtn", "CallVideo", {{290, 545}, {420, 110}},
                               VideoLook(), "看视频 +500金币", [] {});
    // The pair shares one row: x 80 to 500 for the video and 580 to 1000 for this one. Their lower
    // edge is 545 - 55 = 490, the lowest the menus may reach.
    gui.CommentBtn = &MakeButton(panel, "CommentBtn", "CallComment", {{790, 545}, {420, 110}},
                                 Look(GoldButton()), "好评 +5000金币", [] {});
    // The page object is looked up at each click and not captured here, so it need not exist yet
    // when the panel is built; without it the click does nothing.
    engine::Button& like = MakeButton(panel, "LikeUsButton", "LikePage", {{900, 1810}, {300, 110}},
                                      Look(BlueButton()), "关注我们", [] {
                                          if (FBLikeToUnlock* page = FBLikeToUnlock::instance.get())
                                              page->LikePage();
                                      });
    // The component writes to the button's own caption, which is found by its child name "Label".
    // If that name changes, descriptionText stays unset without an error.
    auto& likeUs = like.gameObject().AddComponent<LikeUsButton>();
    if (engine::Transform* label = like.transform().Find("Label"))
        likeUs.descriptionText = label->gameObject().GetComponent<engine::Text>();
}

// Fills two owners at once: the round's display gets the score and star texts, and the stack
// manager, which lives outside this panel, gets its message, its banner and the banner's
// animation.
void BuildInGame(InGameGUI& hud, StackManager& stack) {
    engine::GameObject& panel = hud.gameObject();
    hud.scoreText =
        &MakeText(panel, "scoreText", {{540, 1690}, {600, 170}}, "0", 130, palette::kCream);
    hud.scoreText->gameObject().AddComponent<TextBumperEffect>();
    // This is where a caught star lands: kStarReturn (2.15, 4.45) at 192 pixels a unit from the
    // canvas centre (540, 960) gives about (953, 1814). Move the two together.
    MakeDecor(panel, "SpecialPointIcon", {{953, 1814}, {84, 84}}, art::kStar);
    // Aligned right, with its box ending at x 900 and the icon starting at 911, so a longer number
    // grows to the left, away from the star.
    hud.specialPointsText = &MakeText(panel, "specialPointsText", {{790, 1814}, {220, 80}}, "0",
                                      textsize::kNumber, palette::kGold, TextAnchor::MiddleRight);
    hud.specialPointsText->gameObject().AddComponent<TextBumperEffect>();
    MakeButton(panel, "PauseButton", "OnPauseButtonClick", {{100, 1810}, {120, 120}},
               IconLook(art::kIconPause), "", Bind(hud, &InGameGUI::OnPauseButtonClick));
    MakeButton(panel, "TutorialButton", "OnTutorialButtonClick", {{240, 1810}, {120, 120}},
               IconLook(art::kIconHelp), "", Bind(hud, &InGameGUI::OnTutorialButtonClick));
    stack.stackMessage =
        &MakeText(panel, "stackMessage", {{540, 1545}, {800, 90}}, "累积 0", 64, palette::kGold);
    // Hidden from the start, so the sample text in it is not seen until the message is switched
    // on.
    stack.stackMessage->gameObject().SetActive(false);
    engine::Text& banner =
        MakeText(panel, "stackScore", {{540, 1430}, {900, 110}}, "", 76, palette::kCream);
    stack.stackScore = &banner;
    // The clip must not run by itself when the panel shows; it waits for a call through
    // stack.scoreAnimation, set below.
    auto& pop = banner.gameObject().AddComponent<engine::Animation>();
    pop.setPlayAutomatically(false);
    engine::AnimationClip clip{.name = "Pop", .length = 0.4f};
    clip.sample = [](engine::GameObject& o, float t) {
        // The scale rises from 0.6 to 1.2 in the first 0.15 s, then settles to 1 over the next
        // 0.25 s. Both parts give 1.2 where they meet, so there is no jump, and they add up to the
        // clip's length of 0.4. Changing one of these times means changing the others, or the text
        // stops at a wrong size.
        const float k = t < 0.15f ? 0.6f + 0.6f * t / 0.15f : 1.2f - 0.2f * (t - 0.15f) / 0.25f;
        o.transform().setLocalScale({k, k, 1});
    };
    pop.AddClip(std::move(clip));
    stack.scoreAnimation = &pop;
}

// Shared by the pause and tutorial panels. It hands the button's image back through the reference,
// so that the panel can change the picture later. The button is made with the sound-on picture
// whatever the current setting is.
void SoundToggle(engine::GameObject& parent, UiBox box, engine::Ref<engine::Image>& image,
                 std::function<void()> onClick) {
    engine::Button& b = MakeButton(parent, "soundButton", "OnSoundButtonClick", box,
                                   IconLook(art::kIconSoundOn), "", std::move(onClick));
    image = b.gameObject().GetComponent<engine::Image>();
}

// The dim layer is made before the box, so the box and its buttons lie over it.
void BuildPause(PauseGUI& pause) {
    engine::GameObject& panel = pause.gameObject();
    MakeDim(panel, "Dim");
    engine::GameObject& box = PopBox(panel, {{540, 1000}, {800, 760}});
    MakeText(box, "Title", {{540, 1280}, {600, 100}}, "暂停", textsize::kHeading, palette::kCream);
    MakeButton(box, "CloseButton", "OnCloseButtonClick", {{540, 1110}, {520, 150}},
               Look(GreenButton()), "继续游戏", Bind(pause, &PauseGUI::OnCloseButtonClick));
    MakeButton(box, "HomeButton", "onHomeButtonClick", {{540, 930}, {520, 140}}, Look(GoldButton()),
               "回到菜单", Bind(pause, &PauseGUI::onHomeButtonClick));
    // The names of the two pictures for the sound button's states; the image they belong to is
    // filled in by SoundToggle just below.
    pause.soundEnabledImage = art::kIconSoundOn;
    pause.soundDisabledImage = art::kIconSoundOff;
    SoundToggle(box, {{540, 760}, {140, 140}}, pause.soundButton,
                Bind(pause, &PauseGUI::OnSoundButtonClick));
}

// Laid out from top to bottom in a box spanning y 390 to 1630: title, six lines of text, the drag
// hint, then the buttons.
void BuildTutorial(TutorialGUI& tutorial) {
    engine::GameObject& panel = tutorial.gameObject();
    MakeDim(panel, "Dim");
    engine::GameObject& box = PopBox(panel, {{540, 1010}, {920, 1240}});
    MakeText(box, "Title", {{540, 1540}, {700, 100}}, "怎么玩", textsize::kHeading, palette::kGold);
    const char* lines[] = {"按住并拖动光环，挡开落下的东西",  "光环能击碎飞向小伙伴的箭",
                           "每挡一下得 1 分，推出两边也得分", "叠起 10 个以上还会累积加分",
                           "接住星星，去商店换新皮肤",        "被碰到一下，这局就结束了"};
    // The count must match the number of entries in lines. Rows are 72 apart and 64 high, so the
    // first is centred on y 1430 and the last on 1430 - 5 * 72 = 1070, which ends at 1038, clear
    // of the hand below it (top edge 955).
    for (int i = 0; i < 6; ++i)
        MakeText(box, "Line" + std::to_string(i + 1),
                 {{540, 1430 - static_cast<float>(i) * 72.0f}, {860, 64}}, lines[i],
                 textsize::kBody, palette::kCream);
    // The drag hint: a hand sweeping along a track.
    engine::GameObject& track =
        MakeSliced(box, "Slider", {{540, 920}, {620, 24}}, "ui/progress_bg").gameObject();
    // A slider serves as the moving part of the hint: SliderController gets it through slide, and
    // the slider has the hand as its handle.
    auto& slider = track.AddComponent<engine::Slider>();
    // It is only a display, so the player's own touch must not drag it.
    slider.interactable = false;
    // The hand's centre is set 20 below the track's, because its fingertip is near the top of the
    // picture and should rest on the track.
    engine::Image& hand = MakeDecor(track, "Handle", {{540, 900}, {110, 110}}, art::kHandHint);
    slider.handleRect = &engine::RectTransform::Of(hand.gameObject());
    track.AddComponent<SliderController>().slide = &slider;
    MakeButton(box, "CloseButton", "OnCloseButtonClick", {{540, 760}, {480, 140}},
               Look(GreenButton()), "知道了", Bind(tutorial, &TutorialGUI::OnCloseButtonClick));
    // Home and sound stand 210 pixels to the left and right of the centre line, x 540.
    MakeButton(box, "HomeButton", "onHomeButtonClick", {{330, 560}, {140, 140}},
               IconLook(art::kIconHome), "", Bind(tutorial, &TutorialGUI::onHomeButtonClick));
    tutorial.soundEnabledImage = art::kIconSoundOn;
    tutorial.soundDisabledImage = art::kIconSoundOff;
    SoundToggle(box, {{750, 560}, {140, 140}}, tutorial.soundButton,
                Bind(tutorial, &TutorialGUI::OnSoundButtonClick));
}

// Takes the service for the video button only; the other buttons call the panel's own methods.
void BuildGameOver(GameOverGUI& over, engine::Ref<Service> service) {
    engine::GameObject& panel = over.gameObject();
    MakeDim(panel, "Dim");
    engine::GameObject& box = PopBox(panel, {{540, 1010}, {860, 1180}});
    MakeText(box, "Title", {{540, 1500}, {700, 100}}, "游戏结束", textsize::kHeading,
             palette::kCream);
    MakeText(box, "ScoreCaption", {{540, 1395}, {400, 60}}, "得分", textsize::kCaption,
             palette::kCream);
    over.scoreText =
        &MakeText(box, "scoreText", {{540, 1300}, {500, 140}}, "0", 120, palette::kGold);
    MakeText(box, "BestCaption", {{420, 1180}, {220, 60}}, "最高分", textsize::kCaption,
             palette::kCream, TextAnchor::MiddleRight);
    // The caption is aligned right and ends at x 530, the number is aligned left and starts at
    // 560, so the gap between them stays 30 however many digits there are.
    over.highScoreText = &MakeText(box, "highScoreText", {{710, 1180}, {300, 70}}, "0",
                                   textsize::kNumber, palette::kCream, TextAnchor::MiddleLeft);
    MakeDecor(box, "DiamondIcon", {{450, 1095}, {72, 72}}, art::kStar);
    // Starts at x 510, next to the star icon's edge at 486, and grows to the right.
    over.diamondText = &MakeText(box, "diamondText", {{630, 1095}, {240, 70}}, "0",
                                 textsize::kNumber, palette::kGold, TextAnchor::MiddleLeft);
    MakeButton(box, "PlayButton", "OnPlayButtonClick", {{540, 960}, {560, 150}},
               Look(GreenButton()), "再来一局", Bind(over, &GameOverGUI::OnPlayButtonClick));
    MakeButton(box, "PlayGameButton", "OnPlayGameButtonClick", {{540, 815}, {480, 130}},
               Look(BlueButton()), "主菜单", Bind(over, &GameOverGUI::OnPlayGameButtonClick));
    MakeButton(box, "BallShopButton", "OnBallShopClick", {{540, 680}, {480, 130}},
               Look(GoldButton()), "皮肤商店", Bind(over, &GameOverGUI::OnBallShopClick));
    // The click handler keeps this reference and checks it when it runs, so a click after the
    // panel is gone does not touch a dead object.
    engine::Ref<GameOverGUI> ref(over);
    over.GetCoinButton =
        &MakeButton(box, "GetCoinButton", "OnGetCoinButtonClick", {{540, 545}, {480, 120}},
                    VideoLook(), "看视频 +5星星", [service, ref] {
                        // The video is asked for first, then the panel's own handler runs. The two
                        // checks are separate: the handler still runs when the service is gone, so
                        // it must not take the click as proof that a video was requested.
                        VideoCall(service, GUIManager::kSpecialPointsVideoOrder);
                        if (GameOverGUI* o = ref.get()) o->OnGetCoinButtonClick();
                    });
}

// Builds the controls around the shop's items: the name's lower edge is at y 1340 and the price's
// upper edge at 725, and nothing is placed between them.
void BuildShop(GUIManager& gui, ShopGUI& shop, engine::Ref<Service> service) {
    engine::GameObject& panel = shop.gameObject();
    MakeText(panel, "Title", {{540, 1700}, {700, 110}}, "皮肤商店", textsize::kTitle,
             palette::kGold);
    MakeDecor(panel, "SpecialPointIcon", {{470, 1585}, {76, 76}}, art::kStar);
    shop.specialPointsText = &MakeText(panel, "specialPointsText", {{610, 1585}, {220, 76}}, "0",
                                       textsize::kNumber, palette::kGold, TextAnchor::MiddleLeft);
    MakeText(panel, "SwipeHint", {{540, 1490}, {800, 56}}, "左右滑动挑选皮肤", textsize::kCaption,
             palette::kCream);
    shop.selectedItemText =
        &MakeText(panel, "selectedItemText", {{540, 1390}, {700, 100}}, "", 72, palette::kCream);
    shop.bottomSpecialPointImage =
        &MakeDecor(panel, "bottomSpecialPointImage", {{470, 690}, {70, 70}}, art::kStar);
    shop.selectedItemPriceText =
        &MakeText(panel, "selectedItemPriceText", {{600, 690}, {220, 70}}, "0", textsize::kNumber,
                  palette::kGold, TextAnchor::MiddleLeft);
    // This button and the next have the same box, so they are meant to take turns; with both
    // active, one would cover the other. The shop keeps their game objects, which is what it takes
    // to switch a whole button on or off.
    shop.unlockButton =
        &MakeButton(panel, "unlockButton", "onUnlockButtonClick", {{540, 540}, {480, 150}},
                    Look(GreenButton()), "解锁", Bind(shop, &ShopGUI::onUnlockButtonClick))
             .gameObject();
    shop.playButton =
        &MakeButton(panel, "playButton", "onPlayButtonClick", {{540, 540}, {480, 150}},
                    Look(GreenButton()), "使用", Bind(shop, &ShopGUI::onPlayButtonClick))
             .gameObject();
    MakeButton(panel, "BackButton", "OnBackButtonClick", {{100, 1810}, {120, 120}},
               IconLook(art::kIconBack), "", Bind(shop, &ShopGUI::OnBackButtonClick));
    // Unlike the main menu's video button, this one is complete here: its click goes straight to
    // the service, with the same order number as the game-over panel's. The manager gets the game
    // object and not the button.
    gui.ShopVideoBtn =
        &MakeButton(panel, "ShopVideoBtn", "CallVideo", {{540, 380}, {480, 120}}, VideoLook(),
                    "看视频 +5星星",
                    [service] { VideoCall(service, GUIManager::kSpecialPointsVideoOrder); })
             .gameObject();
}

// Two choices only, with the box centred on y 1000 and no close button, so the player leaves
// through one of the two handlers.
void BuildOneMoreChance(OneMoreChanceGUI& chance) {
    engine::GameObject& panel = chance.gameObject();
    MakeDim(panel, "Dim");
    engine::GameObject& box = PopBox(panel, {{540, 1000}, {800, 600}});
    MakeText(box, "Title", {{540, 1180}, {700, 90}}, "再给一次机会?", textsize::kHeading,
             palette::kCream);
    MakeButton(box, "OneMoreChanceButton", "OnOneMoreChanceButtonClick", {{540, 1010}, {480, 140}},
               Look(GreenButton()), "继续",
               Bind(chance, &OneMoreChanceGUI::OnOneMoreChanceButtonClick));
    MakeButton(box, "GameOverButton", "OnGameOverButtonClick", {{540, 850}, {480, 130}},
               Look(GrayButton()), "结束", Bind(chance, &OneMoreChanceGUI::OnGameOverButtonClick));
}

}  // namespace

// Takes the look by value, so clearing the click sound leaves the caller's look as it was. The
// buttons of these panels all pass through here, directly or by IconLook and VideoLook; one made
// without it would keep the kit's click sound.
ButtonLook Look(ButtonLook look) {
    look.clickSound.clear();
    return look;
}

// Builds the canvas, then each panel in the same three steps: add its component, store it in the
// GUI manager, fill it with controls. The manager comes first because the main menu and the shop
// write buttons into it. The stack manager and the service must already exist, as their references
// are used during the build.
engine::GameObject& BuildPanels(engine::Scene& scene, Service& service, StackManager& stack) {
    engine::GameObject& canvas = MakeCanvas(scene, "GUIs");
    auto& gui = canvas.AddComponent<GUIManager>();
    // The click handlers outlive this call, so they get a checked reference to the service instead
    // of the plain one.
    const engine::Ref<Service> bridge(service);

    // Made with MakeGroup and not Panel, so it is the one panel left active: the scene opens on
    // the main menu.
    auto& menu = MakeGroup(canvas, "MainMenuGUI", kFullScreen).AddComponent<MainMenuGUI>();
    gui.mainMenuGUI = &menu;
    BuildMainMenu(gui, menu);

    // The component goes onto a panel that is already hidden, as with the five panels after it.
    auto& hud = Panel(canvas, "InGameGUI").AddComponent<InGameGUI>();
    gui.inGameGUI = &hud;
    BuildInGame(hud, stack);

    auto& over = Panel(canvas, "GameOverGUI").AddComponent<GameOverGUI>();
    gui.gameOverGUI = &over;
    BuildGameOver(over, bridge);

    auto& shop = Panel(canvas, "ShopGUI").AddComponent<ShopGUI>();
    gui.shopGUI = &shop;
    BuildShop(gui, shop, bridge);

    auto& chance = Panel(canvas, "OneMoreChanceGUI").AddComponent<OneMoreChanceGUI>();
    gui.oneMoreChanceGUI = &chance;
    BuildOneMoreChance(chance);

    auto& pause = Panel(canvas, "PauseGUI").AddComponent<PauseGUI>();
    gui.pauseGUI = &pause;
    BuildPause(pause);

    auto& tutorial = Panel(canvas, "TutorialGUI").AddComponent<TutorialGUI>();
    gui.tutorialGUI = &tutorial;
    BuildTutorial(tutorial);
    // The caller gets the canvas; the manager and the panels can be reached from it.
    return canvas;
}

}  // namespace keeper
