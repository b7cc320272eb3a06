#include "games/crowd/ClearViewer.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/DebugLines.h"

#include <limits>

void ClearViewer::Restore() {
    if (engine::MeshRenderer* r = faded_.get()) {
        r->material().color = colour_;
        r->material().transparent = transparent_;
    }
    faded_ = nullptr;
}

void ClearViewer::FixedUpdate() {
    const engine::Vector3 from = transform().position();
    const engine::Vector3 ahead = transform().forward();
    engine::RaycastHit hit;
    const uint32_t mask = ~(1u << ignoredLayer);
    const bool struck = engine::Physics3D::Active().Raycast(
        from, ahead, hit, std::numeric_limits<float>::infinity(), mask);
    engine::DebugLines::Draw(from, struck ? hit.point : from + ahead * 100.0f,
                             engine::Color(1, 0.92f, 0.016f, 1));
    engine::MeshRenderer* building = nullptr;
    if (struck && hit.collider) {
        engine::GameObject& o = hit.collider->gameObject();
        if (o.tag().find("buildings") != std::string::npos)
            building = o.GetComponent<engine::MeshRenderer>();
    }
    if (building == faded_.get()) return;
    // The ray left the faded building (for another, or for none): it gets its own look back.
    Restore();
    if (!building) return;
    faded_ = building;
    colour_ = building->material().color;
    transparent_ = building->material().transparent;
    building->material().color = engine::Color(1, 1, 1, kFadedAlpha);
    building->material().transparent = true;
}
