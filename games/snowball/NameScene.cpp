// "EnterName": the snowball arena's name screen — the player's nickname on a frosted card, a
// field to type one and a dice for a random one, then play, a revive offer and the way back.
#include "games/snowball/NameScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "games/snowball/BGMusic.h"
#include "games/snowball/KGetTheName.h"
#include "games/snowball/KGlobal.h"
#include "games/snowball/NameArt.h"
#include "games/snowball/PanelArt.h"
#include "games/snowball/revive.h"
#include "shell/GameHooks.h"
#include "shell/Palette.h"
#include "shell/RandomName1.h"
#include "shell/SceneKit.h"

namespace {

constexpr int kNameLimit = 10;  // code points: a longer name would not fit its floating tag

// Hands the card's two live widgets, RandomNameText and InputName, to `names`, which must already
// exist. Nested boxes use the same coordinates as the card's own box, so a child's box is not an
// offset from its parent.
void BuildNameCard(engine::GameObject& canvas, KGetTheName& names) {
    engine::GameObject& card =
        MakeDecor(canvas, "NameCard", {{540, 1075}, {900, 760}}, "snowball/ui/name_card")
            .gameObject();
    MakeText(card, "Heading", {{540, 1372}, {700, 70}}, "你的昵称", textsize::kBody,
             palette::kMuted);
    MakeDecor(card, "NamePlate", {{540, 1262}, {700, 140}}, "snowball/ui/name_plate");
    names.RandomNameText = &MakeText(card, "RandomNameText", {{540, 1266}, {640, 110}}, "",
                                     textsize::kHeading, palette::kDeepSea);
    names.RandomNameText->richText = false;  // a name is shown as typed, tags and all

    engine::Image& box =
        MakeSliced(card, "InputName", {{455, 1100}, {590, 124}}, "snowball/ui/name_field");
    auto& field = box.gameObject().AddComponent<engine::InputField>();
    field.setCharacterLimit(kNameLimit);
    field.targetGraphic = &box;
    // Shared by the typed text and the placeholder, so both start at the same left edge. Read as
    // centre and size, it spans x 205 to 735 inside a field that spans 160 to 750, which leaves 45
    // units free on the left and 15 on the right.
    const UiBox textBox{{470, 1100}, {530, 100}};
    field.textComponent = &MakeText(box.gameObject(), "Text", textBox, "", textsize::kTile,
                                    palette::kInk, engine::TextAnchor::MiddleLeft);
    field.textComponent->richText = false;
    field.placeholder =
        &MakeText(box.gameObject(), "Placeholder", textBox, "输入你的昵称", textsize::kTile,
                  engine::Color::Hex(0x86868e), engine::TextAnchor::MiddleLeft);
    // The listener holds a Ref and looks it up on each call, so an edit that ends after the
    // component is gone does nothing instead of reaching a dead object.
    field.onEndEdit.AddListener([ref = engine::Ref<KGetTheName>(names)](const std::string& typed) {
        if (KGetTheName* n = ref.get()) n->GetInput(typed);
    });
    names.InputName = &field;

    MakeButton(card, "ChangeName", "ChangeName", {{835, 1100}, {150, 130}},
               PictureButton("snowball/ui/name_dice"), "", Bind(names, &KGetTheName::ChangeName));
    MakeText(card, "Hint", {{540, 960}, {800, 60}}, "输入昵称，或掷骰子随机一个",
             textsize::kCaption, palette::kMuted);
    MakeDecor(card, "Snowballs", {{540, 820}, {560, 150}}, "snowball/ui/name_snowballs");
}

}  // namespace

// The KGetTheName component is made before the canvas because the buttons bind to its methods and
// the card stores widgets in it. Making it later would leave them nothing to refer to.
void BuildEnterName(engine::Scene& scene) {
    MakeMainCamera(scene, {.background = engine::Color::Hex(0x9fdcf5)});
    scene.Create("BGMusic").AddComponent<BGMusic>();
    scene.Create("RandomName1").AddComponent<RandomName1>();
    auto& names = scene.Create("KGetTheName").AddComponent<KGetTheName>();

    engine::GameObject& canvas = engine::Canvas::Create(scene, "Canvas").gameObject();
    MakeImage(canvas, "Background", kFullScreen, "snowball/ui/name_bg");
    MakeButton(canvas, "OnBack", "OnBack", {{100, 1826}, {128, 128}},
               PictureButton("snowball/ui/name_back"), "", Bind(names, &KGetTheName::OnBack));
    MakeDecor(canvas, "TitleRibbon", {{540, 1652}, {760, 170}}, "snowball/ui/name_ribbon");
    MakeText(canvas, "Title", {{540, 1664}, {600, 110}}, "雪球大战", textsize::kTitle,
             palette::kDeepSea);
    BuildNameCard(canvas, names);

    ButtonLook play = GreenButton();
    // `play` is a local copy of the green look, so the label size changes for this button alone.
    play.labelSize = 56;
    MakeButton(canvas, "PlayB", "PlayB", {{540, 560}, {580, 156}}, play, "开始游戏",
               Bind(names, &KGetTheName::PlayB));

    names.ReviveButton = &MakeReviveButton(canvas, {{540, 382}, {580, 124}});
}

void RegisterNameScene(engine::Engine& engine) {
    RegisterNameArt();
    RegisterPanelArt();
    // Each call adds one revive to a global count, and OurPlayerMovement::KnockedOut takes one off
    // for each fall it forgives. Two calls therefore cover two falls. The hook reports success
    // every time.
    GameHooks::Register(GameHook::SnowballRevive, [] {
        KGlobal::revivenum += 1;
        return true;
    });
    // Passes on what BGMusic::Stop returns, so the caller of the hook learns the result.
    GameHooks::Register(GameHook::SnowballMusicStop, [] { return BGMusic::Stop(); });
    engine.RegisterScene("EnterName", BuildEnterName);
}
