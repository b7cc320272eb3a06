// "VRDN": the dash game. The camera sees 12.8 units from bottom to top (dash_content), the
// ground's top at y −0.25 and the cube bouncing between 0.1 and 4.5 above it; sky and hills
// drift behind at their own parallax, the two ground pieces leapfrog, the sun keeps its corner.
// The services, the pool, the manager and the user interface sit beside them.
#include "games/tumblor/TumblorScenes.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ScenePictureList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "games/tumblor/BoundaryController.h"
#include "games/tumblor/CameraController.h"
#include "games/tumblor/CharacterManager.h"
#include "games/tumblor/CoinManager.h"
#include "games/tumblor/DailyRewardController.h"
#include "games/tumblor/GameManager.h"
#include "games/tumblor/ObjectPool.h"
#include "games/tumblor/PlayerController.h"
#include "games/tumblor/ScoreManager.h"
#include "games/tumblor/ScrollingBGController.h"
#include "games/tumblor/SoundManager.h"
#include "games/tumblor/SunController.h"
#include "games/tumblor/TumblorArt.h"
#include "games/tumblor/TumblorContent.h"
#include "games/tumblor/TumblorSound.h"
#include "games/tumblor/TumblorTemplates.h"
#include "games/tumblor/TumblorUi.h"
#include "games/tumblor/UIManager.h"
#include "shell/GameHooks.h"
#include "shell/SceneKit.h"

#include <memory>
#include <string>

namespace {

using engine::GameObject;
using engine::Vector3;
namespace content = dash_content;
namespace scene = dash_scene;

// Layers are named for the whole app, and the other games take 8 to 24: on a layer another
// game names after this one, the carousel's camera and cubes would find no layer by its name
// and show nothing.
constexpr int kSelectionLayer = 30;
constexpr float kViewWidth = 2 * content::kOrthographicSize * 9 / 16;
constexpr float kViewHeight = 2 * content::kOrthographicSize;

engine::SpriteRenderer& Sprite(GameObject& o, std::string name, engine::Vector2 size, int order,
                               engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.setSprite({std::move(name), size, pivot});
    r.setSortingOrder(order);
    return r;
}

// A layer drifting with the camera at `parallax`; wide ones are two periods side by side and
// step back a period whenever the camera has gone one further. A wrapping layer's picture is a
// period and an overlap wide (dash_art::kSeamOverlap), so the copies overlap rather than show
// a seam.
GameObject& Layer(engine::Scene& s, std::string name, const char* sprite, float parallax,
                  engine::Vector2 size, float y, int order) {
    GameObject& layer = s.Create(std::move(name));
    layer.transform().setPosition({content::kCameraAt.x, y, 0});
    const bool wraps = parallax < 1;
    const float overlap = wraps ? dash_art::kSeamOverlap / content::kCanvasPixelsPerUnit : 0;
    for (int i = 0; i < (wraps ? 2 : 1); ++i) {
        GameObject& piece = layer.CreateChild("Piece");
        piece.transform().setLocalPosition({static_cast<float>(i) * size.x, 0, 0});
        Sprite(piece, sprite, {size.x + overlap, size.y}, order);
    }
    auto& scroll = layer.AddComponent<Tumblor::ScrollingBGController>();
    scroll.paralaxSpeed = parallax;
    if (wraps) scroll.wrapWidth = size.x;
    return layer;
}

void BuildBackground(engine::Scene& s) {
    Layer(s, "Sky", dash_art::kSky, 1, {kViewWidth, kViewHeight}, content::kCameraAt.y,
          scene::kSkyOrder);
    Layer(s, "HillsFar", dash_art::kHillsFar, 0.9f, {kViewWidth, 4}, 1.4f, scene::kHillsOrder);
    Layer(s, "HillsNear", dash_art::kHillsNear, 0.7f, {kViewWidth, 3}, 0.9f,
          scene::kHillsOrder + 1);

    // The ground: two pieces 5 apart, each 15 wide (7.5 either side of its x), so the one the
    // cube is on covers the view alone and the other takes over at the swap; in the fixed modes
    // the one swap a dash toward the wall makes still leaves the left edge covered.
    GameObject& back = s.Create("BackGround");
    auto& scroll = back.AddComponent<Tumblor::ScrollingBGController>();
    scroll.paralaxSpeed = 0;
    for (int i = 0; i < 2; ++i) {
        GameObject& piece = back.CreateChild("Ground");
        piece.transform().setPosition({5.0f * static_cast<float>(i), content::kGroundTop, 0});
        for (int k = 0; k < 3; ++k) {
            GameObject& tile = piece.CreateChild("Tile");
            tile.transform().setLocalPosition({-5.0f + 5.0f * static_cast<float>(k), 0, 0});
            Sprite(tile, dash_art::kGround,
                   {5 + dash_art::kSeamOverlap / content::kCanvasPixelsPerUnit, 3.6f},
                   scene::kGroundOrder, {0.5f, 1});
        }
        scroll.groundTrans.emplace_back(piece.transform());
    }

    GameObject& sun = s.Create("Sun");
    Sprite(sun, dash_art::kSun, {3.4f, 3.4f}, scene::kSkyOrder + 1);
    sun.AddComponent<Tumblor::SunController>();
}

std::shared_ptr<const engine::AnimatorController> CubeLooks() {
    auto c = std::make_shared<engine::AnimatorController>();
    const int count = static_cast<int>(content::Cubes().size());
    for (int i = 1; i <= count; ++i) {
        const std::string sprite = scene::CubeSprite(i);
        const std::string state = "Character" + std::to_string(i);
        c->AddState(state, {.name = state, .length = 0, .sample = [sprite](GameObject& o, float) {
                                if (auto* r = o.GetComponent<engine::SpriteRenderer>()) {
                                    engine::Sprite look = r->sprite();
                                    look.name = sprite;
                                    r->setSprite(look);
                                }
                            }});
    }
    return c;
}

Tumblor::PlayerController& BuildPlayer(engine::Scene& s) {
    GameObject& cube = s.Create("Player");
    cube.setTag("Player");
    cube.transform().setPosition(content::kPlayerAt);
    GameObject& glow = cube.CreateChild("Glow");
    Sprite(glow, dash_art::kGlow, {1.3f, 1.3f}, scene::kTrailOrder);
    Sprite(cube, scene::CubeSprite(1), {content::kCubeSize, content::kCubeSize},
           scene::kPlayerOrder);
    auto& trail = cube.AddComponent<engine::TrailRenderer>();
    trail.setTime(0.3f);
    trail.setStartWidth(0.5f);
    trail.setEndWidth(0.05f);
    trail.setSortingOrder(scene::kTrailOrder);
    cube.AddComponent<engine::Animator>().setController(CubeLooks());
    auto& box = cube.AddComponent<engine::BoxCollider2D>();
    box.setIsTrigger(true);
    box.setSize({content::kCubeCollider, content::kCubeCollider});
    auto& body = cube.AddComponent<engine::Rigidbody2D>();
    body.setBodyType(engine::RigidbodyType2D::Kinematic);
    // A dash covers 24 units a second and a long frame a third of a second: the cube's
    // trigger is swept from its last pose, so it meets every piece on the way, in order.
    body.setSweptTriggers(true);
    auto& player = cube.AddComponent<Tumblor::PlayerController>();
    player.trail = &trail;
    player.speedVer = content::kSpeedVer;
    player.speedHor = content::kSpeedHor;
    player.speedDash = content::kSpeedDash;
    return player;
}

void BuildServices(engine::Scene& s) {
    s.Create("ScoreManager").AddComponent<Tumblor::ScoreManager>();
    s.Create("CoinManager").AddComponent<Tumblor::CoinManager>();
    GameObject& soundObject = s.Create("SoundManager");
    auto& sound = soundObject.AddComponent<Tumblor::SoundManager>();
    auto source = [&](const char* name) {
        auto& src = soundObject.CreateChild(name).AddComponent<engine::AudioSource>();
        src.setPlayOnAwake(false);
        return engine::Ref<engine::AudioSource>(src);
    };
    sound.bgmSource = source("Music");
    sound.sfxSource = source("Effects");
    sound.specialSfxSource = source("SpecialEffects");
    using S = Tumblor::SoundManager;
    const std::pair<S::Sound S::*, const char*> records[] = {
        {&S::background, dash_sound::kBackground},
        {&S::button, dash_sound::kButton},
        {&S::coin, dash_sound::kCoin},
        {&S::powerUp, dash_sound::kPowerUp},
        {&S::dash, dash_sound::kDash},
        {&S::hit, dash_sound::kHit},
        {&S::collide, dash_sound::kCollide},
        {&S::gameOver, dash_sound::kGameOver},
        {&S::tick, dash_sound::kTick},
        {&S::rewarded, dash_sound::kRewarded},
        {&S::unlock, dash_sound::kUnlock}};
    for (const auto& [member, clip] : records) (sound.*member).clip = engine::AudioClips::Get(clip);
    sound.maxSimultaneousSounds = 4;
    s.Create("CharacterManager").AddComponent<Tumblor::CharacterManager>().characters =
        scene::CubeTemplates();
    auto& daily = s.Create("DailyRewardController").AddComponent<Tumblor::DailyRewardController>();
    daily.rewardIntervalHours = content::kRewardHours;
    daily.minRewardValue = content::kRewardMin;
    daily.maxRewardValue = content::kRewardMax;
}

}  // namespace

void RegisterTumblorScenes(engine::Engine& engine) {
    engine::Layers::Define(kSelectionLayer, "CharacterSelectionUI");
    dash_art::RegisterTumblorArt();
    dash_sound::RegisterTumblorSounds();
    // The store's rewarded video pays wherever its answer arrives, into the live balance or,
    // with the game not running, into the stored one.
    GameHooks::Register(GameHook::DashCoins, [] {
        Tumblor::CoinManager::AddStoredCoins(content::kVideoCoins);
        return true;
    });
    engine.RegisterScene("VRDN", BuildVrdn);
}

void BuildVrdn(engine::Scene& s) {
    // The cube and the pieces move once a frame: one physics step a frame keeps every frame's
    // contacts in step with what is drawn.
    s.setFixedDeltaTime(1.0f / 60);
    s.System<engine::ScenePictureList>().AddPrefix("dash/");

    GameObject& camera = MakeMainCamera(s, {.orthographic = true,
                                            .orthographicSize = content::kOrthographicSize,
                                            .position = content::kCameraAt,
                                            .background = engine::Color::Hex(0x7fc8f8)});
    camera.GetComponent<engine::Camera>()->setCullingMask(engine::Layers::kAll &
                                                          ~engine::Layers::Mask(kSelectionLayer));
    camera.AddComponent<Tumblor::CameraController>();
    s.Create("BoundaryController").AddComponent<Tumblor::BoundaryController>();
    BuildServices(s);
    BuildBackground(s);
    Tumblor::PlayerController& player = BuildPlayer(s);

    auto& pool = s.Create("Pool").AddComponent<Tumblor::ObjectPool>();
    pool.objectTemplates = scene::PoolTemplates();
    for (const content::Buffer& b : content::PoolBuffers()) pool.amountToBuffer.push_back(b.amount);

    auto& manager = s.Create("GameManager").AddComponent<Tumblor::GameManager>();
    manager.playerController = &player;
    manager.targetFrameRate = 60;

    auto& ui = s.Create("UIManager").AddComponent<Tumblor::UIManager>();
    ui.worldCamera = camera.GetComponent<engine::Camera>();
    scene::BuildUi(s, ui);
}
