/*
 * Both callbacks look one level up for a Follower and call its method of the same name; with no
 * parent or no Follower they do nothing.
 */
#include "games/crowd/FigureBody.h"

#include "engine/core/GameObject.h"
#include "games/crowd/Follower.h"

namespace {
Follower* RootFollower(engine::Component& body) {
    engine::Transform* parent = body.transform().parent();
    return parent ? parent->gameObject().GetComponent<Follower>() : nullptr;
}
}  // namespace

void FigureBody::OnBecameVisible() {
    if (Follower* f = RootFollower(*this)) f->OnBecameVisible();
}

void FigureBody::OnBecameInvisible() {
    if (Follower* f = RootFollower(*this)) f->OnBecameInvisible();
}
