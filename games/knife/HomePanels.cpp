// The panels of the knife game's persistent canvas: the apple counter, the knife shop, the
// settings and the in-game toast. Boxes are canvas pixels (origin bottom-left).
#include "engine/audio/AudioClips.h"
#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "games/knife/AudioController.h"
#include "games/knife/HomeArt.h"
#include "games/knife/HomeUi.h"
#include "games/knife/KnifeCatalog.h"
#include "games/knife/KnifeShop.h"
#include "games/knife/KnifeShopItem.h"
#include "games/knife/SettingUI.h"
#include "games/knife/Toast.h"
#include "shell/Palette.h"

#include <memory>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The shop panel's frame, and the rows inside it from the top.
constexpr Vector2 kShopCentre{540, 925};
constexpr Vector2 kShopSize{1000, 1600};
// The centre of the gold header in the shop picture: it spans 32 to 152 from the top, so its
// middle is 92 below the panel's top edge, 1725 − 92 = 1633.
constexpr float kShopTitleY = 1633;
constexpr float kCounterY = 1520;
constexpr float kViewY = 1320;
constexpr float kNameY = 1130;
// Four cells and three gaps make 854 across, three cells and two gaps 636 down. Around y 750 the
// grid spans 432 to 1068, just inside the painted well from 421 to 1073, so a bigger cell or gap
// needs a bigger well in the picture.
constexpr Vector2 kGridCentre{540, 750};
constexpr Vector2 kCell{200, 200};
constexpr float kCellGap = 18;
// The unlock buttons are 136 high and span 262 to 398, between the well's bottom at 421 and the
// video button, which spans 142 to 254.
constexpr float kUnlockY = 330;
constexpr float kAdsY = 198;

// A price on an unlock button: the apple and the number "Text", under the button's title.
void PriceRow(engine::Button& button, Vector2 centre, const char* title) {
    // The centre must be the button's own canvas centre, not an offset from it, because nested
    // boxes are given in canvas coordinates too.
    GameObject& object = button.gameObject();
    MakeText(object, "Title", {centre + Vector2{0, 26}, {340, 56}}, title, 42, palette::kWhite);
    MakeDecor(object, "Apple", {centre + Vector2{-50, -28}, {52, 52}}, home_art::kApple);
    // Starts 6 pixels right of the apple and is aligned left, so a longer number grows away from
    // the apple and not over it.
    MakeText(object, "Text", {centre + Vector2{52, -28}, {140, 52}}, "0", 42, palette::kWhite,
             engine::TextAnchor::MiddleLeft);
}

engine::Template ShopItemTemplate() {
    return {"KnifeShopItem", [](GameObject& root) {
                // The root is centred on 0, 0, so the boxes below are measured from the middle of
                // the cell.
                engine::RectTransform::Of(root).setSizeDelta(kCell);
                auto& item = root.AddComponent<KnifeShopItem>();
                item.unlockKnifesfx = engine::AudioClips::Get(home_sound::kConfirm);
                item.lockKnifesfx = engine::AudioClips::Get(home_sound::kLock);
                item.confirmKnifeSfx = engine::AudioClips::Get(home_sound::kConfirm);
                engine::Image& bg = MakeImage(root, "bgImage", {{0, 0}, kCell}, home_art::kSlot);
                item.bgImage = &bg;
                engine::Image& knife = MakeDecor(root, "knifeImage", {{0, 12}, {150, 150}}, "");
                knife.preserveAspect = true;
                auto& mask = knife.gameObject().AddComponent<engine::Mask>();
                // The mask is added but left off, so it clips nothing in a freshly built entry.
                mask.setEnabled(false);
                item.knifeImage = &knife;
                // The overlay hangs under the knife and the padlock under the overlay, so hiding
                // the overlay takes its padlock along. Its box repeats the knife's {0, 12} because
                // nesting does not change the coordinates used here.
                engine::Image& overlay =
                    MakeDecor(knife.gameObject(), "Lock", {{0, 12}, {150, 150}}, "");
                overlay.preserveAspect = true;
                MakeDecor(overlay.gameObject(), "Padlock", {{46, 58}, {56, 56}}, "ui/lock");
                item.knifeName =
                    &MakeText(root, "knifeName", {{0, -74}, {190, 40}}, "", 32, palette::kCream);
                // The extra 12 pixels match the 212 pixel picture. The frame reaches 6 past the
                // cell on each side, so it stays clear of the neighbours across the 18 pixel gap.
                GameObject& frame =
                    MakeDecor(root, "selectIamge", {{0, 0}, kCell + Vector2{12, 12}},
                              home_art::kSelectFrame)
                        .gameObject();
                frame.SetActive(false);
                item.selectIamge = &frame;
                engine::Button& tap = root.AddComponent<engine::Button>();
                tap.action = "SelectKnife";
                tap.targetGraphic = &bg;
                // The listener captures a Ref and looks the item up at each tap, so a tap that
                // finds no item does nothing.
                engine::Ref<KnifeShopItem> ref(item);
                tap.onClick.AddListener([ref] {
                    if (KnifeShopItem* i = ref.get()) i->OnClick();
                });
            }};
}

// The big picture of the selected knife with its light behind it.
void SelectedView(GameObject& panel, KnifeShop& shop) {
    // Rays and sparkles are created before the knife pictures, which keeps the light behind them.
    GameObject& rays =
        MakeDecor(panel, "knifeBackeffect1", {{540, kViewY}, {460, 460}}, home_art::kRays)
            .gameObject();
    GameObject& sparkles =
        MakeDecor(panel, "knifeBackeffect2", {{540, kViewY}, {420, 420}}, home_art::kSparkles)
            .gameObject();
    shop.knifeBackeffect1 = &rays;
    shop.knifeBackeffect2 = &sparkles;
    engine::Image& unlocked =
        MakeDecor(panel, "selectedKnifeImageUnlock", {{540, kViewY}, {300, 300}}, "");
    unlocked.preserveAspect = true;
    // Shares the unlocked picture's box, so swapping the two does not shift the knife. The nearly
    // opaque dark tint leaves little more than a silhouette, and the padlock is its child so that
    // it comes and goes with it.
    engine::Image& locked = MakeDecor(panel, "selectedKnifeImageLock", {{540, kViewY}, {300, 300}},
                                      "", Color::Hex(0x15171d, 0.92f));
    locked.preserveAspect = true;
    MakeDecor(locked.gameObject(), "Padlock", {{540, kViewY}, {120, 120}}, "ui/lock");
    shop.selectedKnifeImageUnlock = &unlocked;
    shop.selectedKnifeImageLock = &locked;
    shop.selectedKnifeImageName =
        &MakeText(panel, "selectedKnifeImageName", {{540, kNameY}, {700, 70}}, "",
                  textsize::kNumber, palette::kGold);
}

// The toast's "show" flag: on, the strip pops up from nothing; off, it shrinks away.
std::shared_ptr<const engine::AnimatorController> ToastAnimation() {
    // Returns a sampler that sets the object's scale for time t. It captures its numbers by value
    // because the controller keeps it long after this call has returned.
    auto pose = [](float from, float to, float length) {
        return [from, to, length](GameObject& o, float t) {
            // A state of length 0 goes straight to its end pose, which also avoids dividing by
            // zero.
            const float k = length > 0 ? t / length : 1;
            // A slight overshoot on the way in reads as a pop.
            const float eased =
                to > from ? 1 + 2.2f * (k - 1) * (k - 1) * (k - 1) + 1.2f * (k - 1) * (k - 1) : k;
            // Growing from 0 to 1, the curve starts at 0, is already 1.025 halfway, peaks near
            // 1.05 at about 64% of the time and settles at 1. Shrinking uses plain k, so halfway
            // through Hide the scale is 0.5.
            const float s = from + (to - from) * eased;
            o.transform().setLocalScale({s, s, 1});
        };
    };
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Hidden", {.name = "Hidden", .length = 0, .sample = pose(0, 0, 0)});
    c->AddState("Show", {.name = "Show", .length = 0.25f, .sample = pose(0, 1, 0.25f)});
    c->AddState("Hide", {.name = "Hide", .length = 0.3f, .sample = pose(1, 0, 0.3f)});
    // The transitions find the flag by this exact name, and so must the code that sets it.
    c->AddBool("show");
    c->AddTransition({.from = "Hidden",
                      .to = "Show",
                      .conditions = {engine::AnimatorCondition::Bool("show", true)}});
    c->AddTransition({.from = "Show",
                      .to = "Hide",
                      .conditions = {engine::AnimatorCondition::Bool("show", false)}});
    // Lets a new message show while the last one is shrinking; the pop then starts again from
    // scale 0. Hide needs no way back to Hidden, since it ends at scale 0 as well.
    c->AddTransition({.from = "Hide",
                      .to = "Show",
                      .conditions = {engine::AnimatorCondition::Bool("show", true)}});
    return c;
}

}  // namespace

void BuildAppleCounter(GameObject& canvas) {
    GameObject& corner = MakeGroup(canvas, "TopRightCorner", {{870, 1822}, {340, 110}});
    MakeDecor(corner, "Pill", {{880, 1822}, {320, 96}}, home_art::kApplePill);
    // Spans 693 to 797 and so hangs 27 pixels over the left end of the pill, which starts at 720.
    MakeDecor(corner, "Apple", {{745, 1826}, {104, 104}}, home_art::kApple);
    MakeText(corner, "Text", {{905, 1822}, {220, 80}}, "0", textsize::kNumber, palette::kCream,
             engine::TextAnchor::MiddleLeft);
    // Built hidden; whoever needs the counter has to switch the corner on.
    corner.SetActive(false);
}

KnifeShop& BuildShopPanel(GameObject& canvas) {
    GameObject& shopUi = MakeGroup(canvas, "ShopUI", kFullScreen);
    // The component sits on ShopUI while everything visible hangs under ParentBG. Opening and
    // closing switch only ParentBG, so the shop's own object stays active while the panel is
    // hidden.
    auto& shop = shopUi.AddComponent<KnifeShop>();
    GameObject& parent = MakeDim(shopUi, "ParentBG");
    shop.shopUIParent = &parent;
    MakeImage(parent, "Panel", {kShopCentre, kShopSize}, home_art::kShopPanel);
    MakeText(parent, "Title", {{540, kShopTitleY}, {600, 100}}, "飞刀商店", textsize::kHeading,
             palette::kBrown);
    // A Ref is captured, not the local reference, since the button outlives this function. Closing
    // hides the panel without destroying it, so the entries and their wiring are still there at
    // the next opening.
    engine::Ref<GameObject> parentRef(parent);
    KnifeButton(parent, "CloseShop", "CloseShop", {{985, 1680}, {112, 112}},
                PictureButton("ui/close"), "", [parentRef] {
                    AudioController::ButtonSound();
                    if (parentRef) parentRef->SetActive(false);
                });
    MakeDecor(parent, "CounterPill", {{540, kCounterY}, {260, 72}}, home_art::kCounterPill);
    shop.unlockKnifeCounterLbl =
        &MakeText(parent, "unlockKnifeCounterLbl", {{540, kCounterY}, {240, 64}}, "",
                  textsize::kBody, palette::kCream);
    SelectedView(parent, shop);

    // Entries are not created here: the shop receives the empty container and the template to fill
    // it with.
    GameObject& content = MakeGroup(
        parent, "Content", {kGridCentre, {4 * kCell.x + 3 * kCellGap, 3 * kCell.y + 2 * kCellGap}});
    auto& grid = content.AddComponent<engine::LayoutGroup>();
    grid.kind = engine::LayoutGroup::Kind::Grid;
    grid.cellSize = kCell;
    grid.spacing = {kCellGap, kCellGap};
    grid.columns = 4;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    shop.shopPageContent = &content.transform();
    shop.shopKnifeTemplate = ShopItemTemplate();
    const auto& looks = KnifeLooks();
    // The three lists run in parallel: index i means the same knife in each, and it is also the
    // number passed to KnifeTemplate. They must grow together and stay in the order of KnifeLooks.
    for (size_t i = 0; i < looks.size(); ++i) {
        shop.shopKnifeList.push_back(KnifeTemplate(static_cast<int>(i)));
        shop.shopKnifeName.push_back(looks[i].name);
        shop.shopKnifeSprite.push_back(looks[i].sprite);
    }

    engine::Ref<KnifeShop> ref(shop);
    // The button's own label is empty because PriceRow adds a title and a price, around the same
    // centre.
    engine::Button& now = KnifeButton(parent, "UnlockKnife", "UnlockKnife",
                                      {{300, kUnlockY}, {400, 136}}, GreenButton(), "", [ref] {
                                          if (KnifeShop* s = ref.get()) s->UnlockKnife();
                                      });
    PriceRow(now, {300, kUnlockY}, "解锁");
    engine::Button& random = KnifeButton(parent, "UnlockRandomKnife", "UnlockRandomKnife",
                                         {{780, kUnlockY}, {400, 136}}, BlueButton(), "", [ref] {
                                             if (KnifeShop* s = ref.get()) s->UnlockRandomKnife();
                                         });
    PriceRow(random, {780, kUnlockY}, "随机解锁");
    shop.unlockNowBtn = &now;
    shop.unlockRandomBtn = &random;

    ButtonLook video = PictureButton(home_art::kVideoButton);
    // The picture is painted 300 by 140 but shown 520 by 112; slicing keeps its rounded ends from
    // being squashed.
    video.sliced = true;
    engine::Button& ads =
        KnifeButton(parent, "AdsBtn", "CallVideo17", {{540, kAdsY}, {520, 112}}, video, "", {});
    MakeDecor(ads.gameObject(), "Video", {{330, kAdsY}, {84, 84}}, "ui/video");
    // The 50 is fixed text; no amount is read here.
    MakeText(ads.gameObject(), "Label", {{570, kAdsY}, {380, 80}}, "看视频 +50", 42,
             palette::kWhite);
    MakeDecor(ads.gameObject(), "Apple", {{730, kAdsY}, {60, 60}}, home_art::kApple);
    shop.AdsBtn = &ads.gameObject();

    shop.onUnlocksfx = engine::AudioClips::Get(home_sound::kUnlock);
    shop.RandomUnlockSfx = engine::AudioClips::Get(home_sound::kRandomStep);
    // Hidden only after everything is wired, so the caller gets a complete shop with a closed
    // panel.
    parent.SetActive(false);
    return shop;
}

SettingUI& BuildSettingsPanel(GameObject& canvas) {
    GameObject& root = MakeGroup(canvas, "SettingUI", kFullScreen);
    // Split like the shop: the component stays on the root, and only the panel below it is
    // switched.
    auto& settings = root.AddComponent<SettingUI>();
    GameObject& panel = MakeDim(root, "Panel");
    settings.UIParent = &panel;
    // The stretched frame's top edge is at 960 + 380 = 1340. Its header keeps its painted height,
    // with the middle 64 below that at 1276, which is where the title has to sit.
    MakeSliced(panel, "Frame", {{540, 960}, {820, 760}}, home_art::kSettingsPanel);
    MakeText(panel, "Title", {{540, 1278}, {500, 90}}, "设置", textsize::kHeading, palette::kBrown);
    engine::Ref<GameObject> panelRef(panel);
    KnifeButton(panel, "CloseSetting", "CloseSetting", {{900, 1290}, {112, 112}},
                PictureButton("ui/close"), "", [panelRef] {
                    AudioController::ButtonSound();
                    if (panelRef) panelRef->SetActive(false);
                });
    struct Row {
        const char* name;
        const char* label;
        const char* icon;
        float y;
    };
    // Rows are 140 high and 180 apart, which leaves a gap of 40. A name also serves as the stem
    // for its row, icon and label objects.
    const Row rows[] = {{"soundToggle", "音效", home_art::kSoundIcon, 1080},
                        {"vibrationToggle", "震动", "ui/vibration_on", 900}};
    // The name also picks the field the toggle goes to. It is compared as a string_view because
    // comparing two char pointers would compare addresses. Whatever is not "soundToggle" lands in
    // vibrationToggle, so a third row needs its own case or it would replace the second.
    for (const Row& row : rows) {
        MakeSliced(panel, std::string(row.name) + "Row", {{540, row.y}, {680, 140}},
                   home_art::kRow);
        MakeDecor(panel, std::string(row.name) + "Icon", {{290, row.y}, {96, 96}}, row.icon);
        MakeText(panel, std::string(row.name) + "Label", {{450, row.y}, {200, 80}}, row.label,
                 textsize::kBody, palette::kCream, engine::TextAnchor::MiddleLeft);
        // The off picture is the track itself and stays in place; the on picture lies over it in
        // the same box, so the toggle only has to show or hide that one.
        engine::Image& track =
            MakeImage(panel, row.name, {{730, row.y}, {170, 86}}, home_art::kToggleOff);
        auto& toggle = track.gameObject().AddComponent<engine::Toggle>();
        toggle.targetGraphic = &track;
        toggle.graphic =
            &MakeDecor(track.gameObject(), "On", {{730, row.y}, {170, 86}}, home_art::kToggleOn);
        // Set before the toggle is handed to the settings, so on is the state they find first.
        toggle.setIsOn(true);
        (std::string_view(row.name) == "soundToggle" ? settings.soundToggle
                                                     : settings.vibrationToggle) = &toggle;
    }
    // Does the same as the cross: it applies nothing itself and only closes the panel.
    KnifeButton(panel, "OkSetting", "CloseSetting", {{540, 720}, {320, 124}}, GoldButton(), "确定",
                [panelRef] {
                    AudioController::ButtonSound();
                    if (panelRef) panelRef->SetActive(false);
                });
    panel.SetActive(false);
    return settings;
}

Toast& BuildToast(GameObject& canvas) {
    GameObject& root = MakeGroup(canvas, "Toast", {{540, 560}, {1000, 120}});
    auto& toast = root.AddComponent<Toast>();
    GameObject& panel = MakeGroup(root, "Panel", {{540, 560}, {1000, 120}});
    engine::Image& bg = MakeSliced(panel, "Background", {{540, 560}, {400, 110}}, "ui/toast");
    // Lets taps pass through the strip to the controls under it.
    bg.raycastTarget = false;
    toast.background = &bg;
    toast.text =
        &MakeText(panel, "Text", {{540, 560}, {1000, 80}}, "", textsize::kBody, palette::kCream);
    toast.panel = &panel;
    // The animator sits on the panel, whose scale the poses set, so the strip and its text grow
    // and shrink as one.
    auto& animator = panel.AddComponent<engine::Animator>();
    animator.setController(ToastAnimation());
    toast.animator = &animator;
    // Only the panel is switched off; the Toast component is on the root above it, which stays
    // active.
    panel.SetActive(false);
    return toast;
}
