/*
 * Keeps one flat disc per owner: Awake makes it hidden, then LateUpdate casts a ray down each
 * frame and shows, places and sizes the disc where a floor is hit. The disc is an object of its
 * own, so OnDisable has to hide it and OnDestroy has to remove it.
 */
#include "games/snowball/ArenaShadow.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/MeshRenderer.h"
#include "games/snowball/ArenaArt.h"
#include "games/snowball/ArenaContent.h"

#include <cmath>

namespace {

constexpr float kReach = 30;      // metres below the owner a floor still takes its shadow
constexpr float kLift = 0.03f;    // over the snow
constexpr int kShadowOrder = -1;  // after the floor, before what stands on it

std::shared_ptr<engine::Material> ShadowMaterial() {
    // Made on the first call and shared by every shadow, so a change to it shows on all of them.
    static const auto material =
        arena_art::Make("snowball/shadow", engine::Color::Hex(0x1b3a5c, 0.28f), "", true);
    return material;
}

}  // namespace

void ArenaShadow::Awake() {
    engine::GameObject& disc =
        gameObject().engine().CreateObject("Shadow", nullptr, &gameObject().scene());
    auto& mesh = disc.AddComponent<engine::MeshRenderer>();
    mesh.setMesh(engine::PrimitiveType::Cylinder);
    mesh.setSharedMaterial(ShadowMaterial());
    mesh.setCastShadows(false);
    mesh.setSortingOrder(kShadowOrder);
    disc.SetActive(false);
    disc_ = &disc;
}

void ArenaShadow::LateUpdate() {
    engine::GameObject* disc = disc_.get();
    auto* world = gameObject().scene().FindSystem<engine::Physics3D>();
    if (!disc || !world) return;
    const engine::Vector3 at = transform().position();
    engine::RaycastHit hit;
    // Starts half a metre up so an owner resting on the floor, or slightly sunk into it, still
    // hits it; the mask leaves out everything but the floor layer.
    const bool floor = world->Raycast(at + engine::Vector3(0, 0.5f, 0), {0, -1, 0}, hit, kReach,
                                      engine::Layers::Mask(arena::kFloorLayer));
    if (disc->activeSelf() != floor) disc->SetActive(floor);
    if (!floor) return;
    // Smaller and fainter the higher the owner flies.
    const float height = std::max(0.0f, at.y - hit.point.y);
    // At width 1.3, scale 1 and 2 m up this gives 1.3 / 1.3 = 1 m across.
    const float across = width * transform().lossyScale().x / (1 + 0.15f * height);
    disc->transform().setPosition(hit.point + engine::Vector3(0, kLift, 0));
    disc->transform().setLocalScale({across, 0.005f, across});
}

void ArenaShadow::OnDisable() {
    if (engine::GameObject* disc = disc_.get()) disc->SetActive(false);
}

void ArenaShadow::OnDestroy() {
    if (engine::GameObject* disc = disc_.get()) disc->engine().Destroy(*disc);
}
