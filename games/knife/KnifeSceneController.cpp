/*
 * Creates the object tree that both knife scenes rely on. Awake instantiates the template when no
 * GameMaster is alive; the template's builder puts GameMaster on the root and hangs the shared
 * canvas, the sound controller and Sound2Manager below it. Whatever keeps or removes the root
 * therefore takes all of them along.
 */
#include "games/knife/KnifeSceneController.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "games/knife/AudioController.h"
#include "games/knife/GameMaster.h"
#include "games/knife/GeneralFunction.h"
#include "games/knife/HomeArt.h"
#include "games/knife/HomeUi.h"
#include "games/knife/Sound2Manager.h"

namespace {

// Over both knife scenes' own canvases.
constexpr int kCanvasOrder = 50;

// The canvas is placed over the screen before its children are, so that they keep the pixel
// positions they are given.
void BuildGeneralFunction(engine::GameObject& root) {
    engine::GameObject& canvasObject = root.CreateChild("GeneralFunction");
    engine::RectTransform::Of(canvasObject).setSizeDelta(kFullScreen.size);
    canvasObject.transform().setPosition({kFullScreen.centre.x, kFullScreen.centre.y, 0});
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = kCanvasOrder;
    // GeneralFunction sits on the canvas object itself, and the counter, shop, settings and toast
    // are built beneath it.
    canvasObject.AddComponent<GeneralFunction>();
    BuildAppleCounter(canvasObject);
    BuildShopPanel(canvasObject);
    BuildSettingsPanel(canvasObject);
    BuildToast(canvasObject);
}

void BuildAudioController(engine::GameObject& root) {
    engine::GameObject& object = root.CreateChild("AudioController");
    object.AddComponent<engine::AudioSource>();
    auto& audio = object.AddComponent<AudioController>();
    audio.btnSfx = engine::AudioClips::Get(home_sound::kButton);
    audio.timeSfx = engine::AudioClips::Get(home_sound::kTimeTick);
}

}  // namespace

void KnifeSceneController::Awake() {
    // Without this check, going from one knife scene to the other would build a second tree. A
    // template set by the scene takes precedence over the default.
    if (GameMaster::instance) return;
    engine::Instantiate(gameMaster ? gameMaster : KnifePersistentTemplate());
}

engine::Template KnifePersistentTemplate() {
    return {"GameMaster", [](engine::GameObject& root) {
                root.AddComponent<GameMaster>();
                BuildGeneralFunction(root);
                BuildAudioController(root);
                root.CreateChild("Sound2Manager").AddComponent<Sound2Manager>();
            }};
}
