// "scene": the keeper round. The orthographic camera sees 10 units from bottom to top (5.625
// across): the character sits low in the middle, the keeper's ring above it, the spawner just
// over the top edge, the side walls just outside the left and right edges, and the stack zone
// in the band where the keeper juggles. Physics steps once a frame (1/60 s), because the
// keeper moves in the step: at 50 steps a second it would stand still one frame in six.
#include "engine/audio/AudioClips.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScenePictureList.h"
#include "engine/render/SpriteRenderer.h"
#include "games/keeper/CharacterHitManager.h"
#include "games/keeper/CharacterManager.h"
#include "games/keeper/CharacterRotatorControl.h"
#include "games/keeper/CharacterSpriteManager.h"
#include "games/keeper/EyeCloseManager.h"
#include "games/keeper/FBLikeToUnlock.h"
#include "games/keeper/GameEventsCollection.h"
#include "games/keeper/GraphicsManager.h"
#include "games/keeper/KeeperArt.h"
#include "games/keeper/KeeperContent.h"
#include "games/keeper/KeeperManager.h"
#include "games/keeper/KeeperSceneParts.h"
#include "games/keeper/KeeperScenes.h"
#include "games/keeper/KeeperSkins.h"
#include "games/keeper/KeeperSounds.h"
#include "games/keeper/KeeperTemplates.h"
#include "games/keeper/LateralScoreWalls.h"
#include "games/keeper/Leaderboard.h"
#include "games/keeper/ObstacleSpawner.h"
#include "games/keeper/RateManager.h"
#include "games/keeper/RateUsPopup.h"
#include "games/keeper/ScoreHandler.h"
#include "games/keeper/ScrollHandler.h"
#include "games/keeper/ShopCamera.h"
#include "games/keeper/ShopHandler.h"
#include "games/keeper/ShopItem.h"
#include "games/keeper/ShopItemContainer.h"
#include "games/keeper/SoundsManager.h"
#include "games/keeper/StackManager.h"
#include "games/keeper/StarSpawnerManager.h"
#include "games/keeper/VantrelGameManager.h"
#include "shell/GameHooks.h"
#include "shell/Service.h"

namespace keeper {

namespace {

constexpr const char* kStoreUrl = "https://www.example.com/pocket-arcade/keeper";
constexpr const char* kPageUrl = "https://www.example.com/pocket-arcade/keeper/community";
constexpr const char* kLeaderboardId = "keeper_best_round";
constexpr float kSkinSize = 0.92f;
// Where the shop shows its row: the middle of the shop camera's view, a little high.
constexpr engine::Vector3 kShopRowAt{0, 0.3f, 0};

engine::SpriteRenderer& Picture(engine::GameObject& o, std::string name, engine::Vector2 size,
                                int sortingOrder) {
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.setSprite({std::move(name), size});
    r.setSortingOrder(sortingOrder);
    return r;
}

// The share of the sky's bottom colour at a height t of the fading band (0 its foot, 1 its top).
float BandShare(float t) {
    constexpr float kKnee = 0.45f, kAtKnee = 0.6f;
    return t < kKnee ? 1 - (1 - kAtKnee) * t / kKnee : kAtKnee * (1 - t) / (1 - kKnee);
}

// A flat strip of the sky: a quad lit by its emission alone, so it shows that colour exactly.
void SkyStrip(engine::GameObject& sky, GraphicsManager& graphics, float bottom, float top,
              float share) {
    engine::GameObject& strip = sky.CreateChild("Strip");
    strip.transform().setLocalPosition({0, 0.5f * (bottom + top), 0});
    strip.transform().setLocalScale({2 * kViewHalfWidth, top - bottom, 1});
    auto& mesh = strip.AddComponent<engine::MeshRenderer>();
    mesh.setMesh(engine::PrimitiveType::Quad);
    mesh.setCastShadows(false);
    mesh.setSortingOrder(order::kSky);
    mesh.material().color = engine::Color::black;
    graphics.sky.push_back({&mesh, share});
}

// The sky under the camera's background (its top colour): the bottom colour from the view's
// foot to y -1, then a band to y 2 fading into the top colour, with specks. The band is opaque
// strips of the two colours mixed, filled rather than a picture blended: blending a tinted
// picture over a third of the view was the dearest part of a software frame.
void BuildSky(engine::GameObject& sky, GraphicsManager& graphics) {
    constexpr float kFoot = -1, kTop = 2;
    SkyStrip(sky, graphics, -kViewHalfHeight, kFoot, 1);
    // 4 canvas pixels a strip: the colours are at most 200 levels apart, so a step is 1.5
    // levels, and the pixels where two strips meet may take either.
    constexpr int kStrips = 144;
    constexpr float kHeight = (kTop - kFoot) / kStrips;
    for (int i = 0; i < kStrips; ++i) {
        const float bottom = kFoot + kHeight * static_cast<float>(i);
        // Reaching a little into the strip below, so rounding never leaves a row between them.
        SkyStrip(sky, graphics, bottom - 0.25f * kHeight, bottom + kHeight,
                 BandShare((static_cast<float>(i) + 0.5f) / kStrips));
    }
    for (int i = 0; i < 16; ++i) {
        const bool big = i % 4 == 0;
        const int size = big ? art::kSkyDotBigSize : art::kSkyDotSmallSize;
        // Laid out in canvas pixels from the band's top-left corner.
        const float x = static_cast<float>((i * 379) % 1080),
                    y = static_cast<float>(60 + (i * 211) % 480);
        engine::GameObject& dot = sky.CreateChild("Speck");
        dot.transform().setLocalPosition(
            {-kViewHalfWidth + x / kCanvasPixelsPerUnit, kTop - y / kCanvasPixelsPerUnit, 0});
        const float side = static_cast<float>(size) / kCanvasPixelsPerUnit;
        graphics.skySpecks.push_back(&Picture(dot, big ? art::kSkyDotBig : art::kSkyDotSmall,
                                              {side, side}, order::kSky + 1));
    }
}

engine::GameObject& Wall(engine::Scene& scene, const char* name, float side) {
    engine::GameObject& wall = scene.Create(name);
    wall.setLayer(kSensorLayer);
    wall.transform().setPosition({side * kWallX, 5, 0});
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.setSize({kWallWidth, 20});
    box.setIsTrigger(true);
    auto& walls = wall.AddComponent<LateralScoreWalls>();
    walls.particleToUse = WallBurstTemplate();
    walls.plusOneXSpawn = side * kWallPlusOneX;
    return wall;
}

void BuildCharacter(engine::Scene& scene, engine::GameObject& flash, engine::GameObject& ring) {
    engine::GameObject& character = scene.Create("Character");
    character.transform().setPosition(kCharacterAt);
    character.setLayer(kSensorLayer);
    character.AddComponent<CharacterManager>();
    auto& trigger = character.AddComponent<engine::CircleCollider2D>();
    trigger.setRadius(0.42f);
    trigger.setIsTrigger(true);
    auto& hit = character.AddComponent<CharacterHitManager>();

    engine::GameObject& halo = character.CreateChild("Halo");
    Picture(halo, art::kHalo, {1.3f, 1.3f}, order::kCharacter - 1);
    halo.AddComponent<CharacterRotatorControl>().speedMultiplier = 0.25f;

    engine::GameObject& particle = character.CreateChild("playerParticle");
    auto& sparkle = particle.AddComponent<engine::ParticleSystem>();
    sparkle.main().startColor = engine::Color::Hex(0xfff4d6, 0.8f);
    sparkle.main().startSpeed = {0.2f, 0.5f};
    sparkle.main().startSize = {0.04f, 0.08f};
    sparkle.main().startLifetime = {0.6f, 1.0f};
    sparkle.emission().rateOverTime = 8;
    sparkle.shape().shape = engine::ParticleShape::Circle;
    sparkle.shape().radius = 0.5f;
    sparkle.setSortingOrder(order::kCharacter + 2);

    engine::GameObject& picture = character.CreateChild("playerSprite");
    auto& skin = Picture(picture, art::SkinName(0), {kSkinSize, kSkinSize}, order::kCharacter);
    auto& wearer = picture.AddComponent<CharacterSpriteManager>();
    wearer.sprite = &skin;
    engine::GameObject& lids = picture.CreateChild("Blink");
    auto& lidPicture = Picture(lids, art::kBlink, {kSkinSize, kSkinSize}, order::kCharacter + 1);
    lidPicture.setEnabled(false);
    auto& blink = lids.AddComponent<engine::Animation>();
    blink.setPlayAutomatically(false);
    engine::Ref<engine::SpriteRenderer> lidRef(lidPicture);
    engine::AnimationClip close{.name = "Blink", .length = 0.16f};
    close.sample = [lidRef](engine::GameObject&, float t) {
        if (engine::SpriteRenderer* l = lidRef.get()) l->setEnabled(t < 0.16f);
    };
    blink.AddClip(std::move(close));
    picture.AddComponent<EyeCloseManager>().anim = &blink;

    engine::GameObject& burst = character.CreateChild("hitSprite");
    Picture(burst, art::kHitBurst, {1.6f, 1.6f}, order::kCharacter - 2);
    burst.SetActive(false);

    hit.playerSprite = &picture;
    hit.hitSprite = &burst;
    hit.playerParticle = &particle;
    hit.keeperRing = ring.GetComponent<engine::SpriteRenderer>();
    hit.flash = flash.GetComponent<engine::SpriteRenderer>();
    hit.playerSpriteManager = &wearer;
}

engine::GameObject& BuildKeeper(engine::Scene& scene) {
    engine::GameObject& keeper = scene.Create("Keeper");
    keeper.setTag("Keeper");
    keeper.setLayer(kKeeperLayer);
    keeper.transform().setPosition(kKeeperAt);
    auto& body = keeper.AddComponent<engine::Rigidbody2D>();
    body.setBodyType(engine::RigidbodyType2D::Kinematic);
    keeper.AddComponent<KeeperManager>().rigid = &body;
    engine::GameObject& ring = keeper.CreateChild("KeeperRing");
    ring.setTag("Keeper");
    ring.setLayer(kKeeperLayer);
    ring.AddComponent<engine::CircleCollider2D>().setRadius(0.52f);
    Picture(ring, art::kRing, {1.2f, 1.2f}, order::kKeeper);
    return ring;
}

void BuildShopWorld(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.Create("ShopCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.setOrthographic(true);
    camera.setOrthographicSize(kViewHalfHeight);
    camera.setCullingMask(engine::Layers::Mask(kShopLayer));
    camera.setBackgroundColor(engine::Color::Hex(0x1b2838));
    camera.setDepth(1);
    camera.setEnabled(false);
    cameraObject.AddComponent<ShopCamera>();
    auto& scroll = cameraObject.AddComponent<ScrollHandler>();
    scroll.setEnabled(false);

    engine::GameObject& container = scene.Create("ShopItemContainer");
    container.setLayer(kShopLayer);
    container.transform().setPosition(kShopRowAt);
    container.AddComponent<ShopItemContainer>();
    const auto skins = Skins();
    for (size_t i = 0; i < skins.size(); ++i) {
        engine::GameObject& item = container.CreateChild(skins[i].name);
        item.setLayer(kShopLayer);
        Picture(item, art::SkinName(static_cast<int>(i)), {kSkinSize, kSkinSize}, 0);
        auto& shopItem = item.AddComponent<ShopItem>();
        shopItem.price = skins[i].price;
        shopItem.unlockedByDefault = skins[i].price == 0;
    }
    scene.Create("ShopHandler").AddComponent<ShopHandler>();
}

}  // namespace

}  // namespace keeper

void RegisterKeeperScenes(engine::Engine& engine) {
    keeper::art::RegisterKeeperArt();
    keeper::sound::RegisterKeeperSounds();
    // A grant written only to the store would be overwritten by the live score keeper's
    // balance at its next change: the live one takes it when it is there.
    GameHooks::Register(GameHook::KeeperSpecialPoints, [] {
        ScoreHandler* scores = ScoreHandler::instance.get();
        if (!scores) return false;
        scores->increaseSpecialPoints(5);
        return true;
    });
    engine.RegisterScene(keeper::kSceneName, BuildKeeperScene);
}

void BuildKeeperScene(engine::Scene& scene) {
    using namespace keeper;
    SetUpLayers();
    scene.setFixedDeltaTime(1.0f / 60);
    scene.System<engine::ScenePictureList>().AddPrefix("keeper/");

    engine::GameObject& cameraObject = MakeMainCamera(scene, {.orthographicSize = kViewHalfHeight});
    auto& camera = *cameraObject.GetComponent<engine::Camera>();
    camera.setCullingMask(engine::Layers::kAll & ~engine::Layers::Mask(kShopLayer));

    engine::GameObject& sky = scene.Create("AlphaFade");

    engine::GameObject& planet = scene.Create("planet");
    // It sinks 2 units when a round starts, to rest over the top-left corner, clear of the
    // score in the middle.
    planet.transform().setPosition({-1.35f, kViewHalfHeight + 2.3f, 1});
    Picture(planet, art::kPlanet, {2.5f, 2.5f}, order::kPlanet);

    engine::GameObject& flash = scene.Create("flash");
    Picture(flash, art::kFlash, {2 * kViewHalfWidth, 2 * kViewHalfHeight}, order::kFlash)
        .setColor(engine::Color::Hex(0xffffff, 0.85f));
    flash.SetActive(false);

    engine::GameObject& manager = scene.Create("GameManager");
    manager.AddComponent<VantrelGameManager>();
    auto& events = manager.AddComponent<GameEventsCollection>();
    manager.AddComponent<ScoreHandler>();
    auto& graphics = manager.AddComponent<GraphicsManager>();
    graphics.hitParticle = HitParticleTemplate();
    graphics.specialHitRing = SpecialHitRingTemplate();
    graphics.specialArrowParticle = SpecialArrowParticleTemplate();
    graphics.plusOneEffect = PlusOneTemplate();
    graphics.colorTemplates = SkyColours();
    BuildSky(sky, graphics);

    engine::GameObject& sounds = scene.Create("SoundsManager");
    auto& player = sounds.AddComponent<SoundsManager>();
    player.baseSource = SoundSourceTemplate();
    player.gameSounds = {engine::AudioClips::Get(sound::kButton),
                         engine::AudioClips::Get(sound::kDeath),
                         engine::AudioClips::Get(sound::kStar)};

    engine::GameObject& spawnerObject = scene.Create("ObstacleSpawner");
    spawnerObject.transform().setPosition(kSpawnerAt);
    auto& spawner = spawnerObject.AddComponent<ObstacleSpawner>();
    spawner.squareBase = SquareTemplate();
    spawner.circleBase = CircleTemplate();
    spawner.rotatorBase = RotatorTemplate();
    spawner.arrowBase = ArrowTemplate();
    spawner.stickBase = StickTemplate();
    spawner.longBase = LongTemplate();
    spawner.planet = &planet;
    spawnerObject.SetActive(false);
    events.objectsToActivateAtStart = {&spawnerObject};

    auto& stars = scene.Create("StarSpawner").AddComponent<StarSpawnerManager>();
    stars.obstacleSpawner = &spawnerObject;
    stars.starObject = StarTemplate();

    engine::GameObject& ring = BuildKeeper(scene);
    BuildCharacter(scene, flash, ring);
    Wall(scene, "LeftWall", -1);
    Wall(scene, "RightWall", 1);

    engine::GameObject& zone = scene.Create("StackZone");
    zone.setLayer(kSensorLayer);
    zone.transform().setPosition(kStackZoneAt);
    auto& zoneBox = zone.AddComponent<engine::BoxCollider2D>();
    zoneBox.setSize(kStackZoneSize);
    zoneBox.setIsTrigger(true);
    auto& stack = zone.AddComponent<StackManager>();

    BuildShopWorld(scene);

    engine::GameObject& rating = scene.Create("RateUsPopup");
    rating.AddComponent<RateUsPopup>().showEveryXSeconds = 180;
    scene.Create("RateManager").AddComponent<RateManager>().androidAppStoreUrl = kStoreUrl;
    scene.Create("FBLikeToUnlock").AddComponent<FBLikeToUnlock>().facebookURL = kPageUrl;
    scene.Create("Leaderboard").AddComponent<Leaderboard>().googlePlayLeaderboardID =
        kLeaderboardId;

    BuildPanels(scene, *cameraObject.GetComponent<Service>(), stack);
}
