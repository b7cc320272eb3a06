/*
 * Builds the arena and the name screen and registers both with the engine under their scene names.
 * The arena is put together in a fixed order: the world first, because the camera, the Global list
 * and the interface all take the player and characters from it; then the camera with its follow
 * script; then the bonus places; and the interface last, because BuildMinibotUi looks up the
 * LCameraFollow made here. The name screen stands alone and passes what is typed to its GetTheName
 * component.
 */
#include "games/minibot/MinibotScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "games/minibot/AiManager.h"
#include "games/minibot/GetTheName.h"
#include "games/minibot/Global.h"
#include "games/minibot/LCameraFollow.h"
#include "games/minibot/MinibotArt.h"
#include "games/minibot/MinibotContent.h"
#include "games/minibot/MinibotSound.h"
#include "games/minibot/MinibotUi.h"
#include "games/minibot/MinibotWorld.h"
#include "shell/Palette.h"
#include "shell/RandomName1.h"
#include "shell/SceneKit.h"

namespace {

const engine::Color kSkyBackground = engine::Color::Hex(0x9fd8ff);
// The arena's background is the mat's light check: see BuildMinibotWorld.
const engine::Color kLawn = engine::Color::Hex(0xc6eab0);

void BuildNameScreen(engine::Scene& scene) {
    MakeMainCamera(scene, {.background = kSkyBackground});
    auto& names = scene.Create("GetTheName").AddComponent<GetTheName>();
    engine::GameObject& canvas = MakeCanvas(scene);
    // The title lies over the logo: the logo spans 1350 to 1650 in height and the title 1395 to
    // 1525, so the logo has to be made first.
    MakeDecor(canvas, "Logo", {{540, 1500}, {860, 300}}, minibot_art::kLogo);
    MakeText(canvas, "Title", {{540, 1460}, {760, 130}}, "迷你机器人", textsize::kHero,
             palette::kWhite);
    MakeText(canvas, "Heading", {{540, 1160}, {800, 80}}, "输入你的昵称", textsize::kHeading,
             palette::kDeepSea);
    engine::Image& box =
        MakeSliced(canvas, "InputName", {{540, 1000}, {760, 130}}, "ui/card", palette::kWhite);
    auto& field = box.gameObject().AddComponent<engine::InputField>();
    field.setCharacterLimit(10);
    field.targetGraphic = &box;
    const UiBox textBox{{540, 1000}, {700, 110}};
    field.textComponent =
        &MakeText(box.gameObject(), "Text", textBox, "", textsize::kHeading, palette::kInk);
    // Typed text is shown as it stands, so markup characters in a nickname are not read as
    // styling.
    field.textComponent->richText = false;
    field.placeholder = &MakeText(box.gameObject(), "Placeholder", textBox, "点这里输入",
                                  textsize::kHeading, engine::Color::Hex(0x86868e));
    // The listener keeps a Ref and checks it at each call, so an edit that ends after GetTheName
    // is gone does nothing.
    field.onEndEdit.AddListener([ref = engine::Ref<GetTheName>(names)](const std::string& typed) {
        if (GetTheName* n = ref.get()) n->GetInput(typed);
    });
    MakeText(canvas, "Hint", {{540, 860}, {800, 60}}, "输入完成即进入游戏", textsize::kCaption,
             palette::kDeepSea);
}

}  // namespace

void BuildQmtb(engine::Scene& scene, int extraMiniBots) {
    scene.setFixedDeltaTime(minibot::kFixedStep);
    const MinibotWorld world = BuildMinibotWorld(scene, extraMiniBots);

    MainCameraOptions view;
    view.orthographic = false;
    view.background = kLawn;
    const engine::Vector3 start = world.player->transform().position();
    view.position = {start.x + minibot::kCameraXoffset, LCameraFollow::kYoffset,
                     start.z + LCameraFollow::kZoffset};
    engine::GameObject& cameraObject = MakeMainCamera(scene, view);
    cameraObject.transform().setRotation(engine::math::Euler(minibot::kCameraPitch, 0, 0));
    auto& camera = *cameraObject.GetComponent<engine::Camera>();
    camera.setFieldOfView(minibot::kCameraFieldOfView);
    // Whatever lies deeper than 80 along the view is not drawn, and the floor is 100 across, so
    // its far edge can drop out.
    camera.setFarClipPlane(80);
    auto& follow = cameraObject.AddComponent<LCameraFollow>();
    follow.FollowedObject = &world.player->transform();
    follow.Xoffset = minibot::kCameraXoffset;
    cameraObject.AddComponent<Global>().OurPlayers = world.characters;
    cameraObject.AddComponent<MinibotSound>();

    scene.Create("RandomName1").AddComponent<RandomName1>();
    engine::GameObject& manager = scene.Create("AiManager");
    auto& bonus = manager.AddComponent<AiManager>();
    bonus.aiTemplate = BonusPack();
    int k = 0;
    // A place's Vector2 holds x and z, so its y becomes the world z. With the player's start at
    // (0, -22), the first place (-4, -19) becomes BonusPlace1 at (-4, -3.72, -19).
    for (const engine::Vector2& at : minibot::BonusPlaces()) {
        engine::GameObject& place = manager.CreateChild("BonusPlace" + std::to_string(++k));
        place.transform().setPosition({at.x, minibot::kHopLow, at.y});
        bonus.playAiGroup.emplace_back(&place);
    }
    bonus.setEnabled(false);  // the start tap enables it

    BuildMinibotUi(scene, world, bonus);
}

// The painters and clips are registered ahead of the scenes, whose builders refer to pictures by
// name only.
void RegisterMinibotScenes(engine::Engine& engine) {
    minibot_art::Register();
    minibot_sound::Register();
    engine.RegisterScene("QMTB", [](engine::Scene& scene) { BuildQmtb(scene, 0); });
    engine.RegisterScene("GiveYourNameScreen", BuildNameScreen);
}
