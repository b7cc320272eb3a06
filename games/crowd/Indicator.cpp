/*
 * Ties one marker to one group and copies its colour, name and count into the UI parts.
 * setUpIndicator binds the group and starts the LocationIndicator that moves the marker;
 * UpdateText has to be called again whenever the count or name changes, as nothing here polls
 * them.
 */
#include "games/crowd/Indicator.h"

#include "engine/core/GameObject.h"
#include "games/crowd/LocationIndicator.h"

#include <string>

namespace {
// Off the canvas, where nothing draws it.
const engine::Vector3 kOutOfSight{-8000, -8000, 0};
}  // namespace

void Indicator::Start() {
    // A marker already bound by setUpIndicator keeps its place, even if Start runs after it.
    if (!data) transform().setPosition(kOutOfSight);
}

void Indicator::setUpIndicator(const GroupRef& group) {
    data = group;
    if (!data) return;
    gameObject().SetActive(true);
    if (LocationIndicator* place = locationIndicator.get()) {
        place->TargetToIndicate = data->groupLeader ? &data->groupLeader->transform() : nullptr;
        place->setEnabled(true);
    }
    // The material goes first because groupColor is filled from it in Leader::Start, which may not
    // have run yet.
    const engine::Color colour =
        data->leaderMaterial ? data->leaderMaterial->color : data->groupColor;
    for (const auto& image : imageRenders)
        if (engine::Image* i = image.get()) i->color = colour;
    if (engine::Text* name = onScreenName.get()) name->color = colour;
    // The count sits on the pill: dark on a light colour, white on a dark one.
    const float light = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
    // The weights follow the eye's sensitivity, green most. Yellow (1, 1, 0) gives 0.89 and gets
    // dark text; pure blue gives 0.11 and gets white.
    if (engine::Text* count = onScreenText.get())
        count->color = light > 0.55f ? engine::Color::Hex(0x1f1f24) : engine::Color::white;
    UpdateText();
}

void Indicator::UpdateText() {
    if (!data) return;
    if (engine::Text* count = onScreenText.get()) count->setText(std::to_string(data->GroupCount));
    if (engine::Text* name = onScreenName.get()) name->setText(data->LeaderName);
}

void Indicator::OnDeath() {
    gameObject().SetActive(false);
}
