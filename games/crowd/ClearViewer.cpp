/*
 * On each physics step, casts a ray along the camera's forward axis and acts only when the
 * building it meets has changed: the old one gets its look back, then the new one is saved and
 * faded. The saved pieces always belong to the building held in faded_.
 */
#include "games/crowd/ClearViewer.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/DebugLines.h"

#include <limits>

void ClearViewer::Restore() {
    // A renderer that no longer exists reads as null and is skipped.
    for (const Piece& p : pieces_)
        if (engine::MeshRenderer* r = p.renderer.get()) {
            r->material().color = p.colour;
            r->material().transparent = p.transparent;
        }
    pieces_.clear();
    faded_ = nullptr;
}

void ClearViewer::FixedUpdate() {
    const engine::Vector3 from = transform().position();
    const engine::Vector3 ahead = transform().forward();
    engine::RaycastHit hit;
    // Every layer but the ignored one: for layer 8 the mask is 0xFFFFFEFF.
    const uint32_t mask = ~(1u << ignoredLayer);
    const bool struck = engine::Physics3D::Active().Raycast(
        from, ahead, hit, std::numeric_limits<float>::infinity(), mask);
    engine::DebugLines::Draw(from, struck ? hit.point : from + ahead * 100.0f,
                             engine::Color(1, 0.92f, 0.016f, 1));
    engine::GameObject* building = nullptr;
    if (struck && hit.collider) {
        engine::GameObject& o = hit.collider->gameObject();
        if (o.tag().find("buildings") != std::string::npos) building = &o;
    }
    // Without this exit a second pass would save the faded look as the building's own.
    if (building == faded_.get()) return;
    // The ray left the faded building (for another, or for none): it gets its own look back.
    Restore();
    if (!building) return;
    faded_ = building;
    for (engine::MeshRenderer* r : building->GetComponentsInChildren<engine::MeshRenderer>()) {
        pieces_.push_back({r, r->material().color, r->material().transparent});
        r->material().color = engine::Color(1, 1, 1, kFadedAlpha);
        r->material().transparent = true;
    }
}
