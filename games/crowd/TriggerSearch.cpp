/*
 * Grows the object's own scale until a convertible follower touches it or full size is almost
 * reached, then leaves the outcome in SearchedTransform. StartScan opens a new search, and EndScan
 * closes it on either path.
 */
#include "games/crowd/TriggerSearch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/crowd/AllNodes.h"
#include "games/crowd/Follower.h"

void TriggerSearch::Start() {
    startingScale = transform().localScale();
    SearchedTransform = nullptr;
    ScanForFollowers = true;
}

void TriggerSearch::Update() {
    if (!ScanForFollowers) return;
    const engine::Vector3 full(static_cast<float>(scanArea));
    const engine::Vector3 now = engine::math::MoveTowards(transform().localScale(), full,
                                                          kGrowth * engine::Time::deltaTime());
    transform().setLocalScale(now);
    if (engine::math::Distance(now, full) <= 0.2f) EndScan();
}

void TriggerSearch::OnTriggerEnter(engine::Collider& other) {
    Follower* f = FollowerOf(other);
    if (!f || !data) return;
    // A follower without a group qualifies at once; one from another group does so only if that
    // group is strictly smaller, as 3 against 5.
    const bool convertible =
        !f->data || (f->data->groupId != data->groupId && f->data->GroupCount < data->GroupCount);
    if (!convertible) return;
    // Set before EndScan, which would otherwise pick a random node.
    SearchedTransform = &f->transform();
    EndScan();
}

void TriggerSearch::EndScan() {
    if (!SearchedTransform)
        if (AllNodes* nodes = AllNodes::Instance.get())
            SearchedTransform = nodes->getOneRandomNode();
    ScanForFollowers = false;
    // Back to the starting size, so that the next scan grows from there again.
    transform().setLocalScale(startingScale);
}

void TriggerSearch::StartScan() {
    ScanForFollowers = true;
    SearchedTransform = nullptr;
}
