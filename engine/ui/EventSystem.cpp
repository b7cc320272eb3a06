/*
 * Turns a frame's input into pointer events in one pass. Process collects the UI once, Samples
 * lists the pointers, and Handle compares each sample with that pointer's Track, which remembers
 * hover and press from frame to frame. Hover changes go out first, then down, drag and release.
 * Tracks left without a sample are released as canceled if still pressed, sent an exit and erased.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

template class CurrentInstance<EventSystem>;

namespace {

using Hook = void (Component::*)(PointerEventData&);

bool Receives(const Component& c) {
    return c.ReceivesPointer() && c.isActiveAndEnabled();
}

// The nearest object, from `hit` up, with a component that takes pointer events.
GameObject* Receiver(GameObject* hit) {
    // An object whose pointer components are all disabled is passed over, so the hit goes on to
    // its parent; running out of parents gives nullptr.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (Receives(*c)) return &t->gameObject();
    return nullptr;
}

// Calls the hook on every receiving component of the object. Handlers may destroy anything, so
// objects are held by Ref between calls.
void Send(const Ref<GameObject>& target, Hook hook, PointerEventData& data, const char* what) {
    GameObject* object = target.get();
    if (!object) return;
    // A copy of the list is walked because a handler may add or remove components. Each one is
    // checked again just before its call, so a component that an earlier handler destroyed or
    // disabled is skipped.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components()) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.get();
        if (!c || !Receives(*c)) continue;
        try {
            (c->*hook)(data);
        } catch (const std::exception& e) {
            log::Error("{}.{} on '{}' failed: {}", c->TypeName(), what, c->name(), e.what());
        }
    }
}

GameObject* TopHit(const std::vector<UiElement>& ui, Vector2 screen) {
    for (auto it = ui.rbegin(); it != ui.rend(); ++it)
        if (it->Hit(screen)) return &it->graphic->gameObject();
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() {
    if (EventSystem* system = Latest()) return *system;
    static EventSystem idle;  // registers itself and stays at the bottom of the list
    return idle;
}

void EventSystem::Attach(Engine& engine) {
    AttachTo(
        engine, FramePhase::BeforeUpdate, [this] { Process(); }, "the event system");
}

GameObject* EventSystem::RaycastUi(Vector2 screen) const {
    if (!Engine::HasCurrent()) return nullptr;
    return TopHit(CollectUi(Engine::Current()), screen);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const int id = pointerId < 0 ? primaryId_ : pointerId;
    for (const Track& t : tracks_)
        if (t.data.pointerId == id) return t.overUi;
    return false;
}

EventSystem::Track& EventSystem::TrackFor(int id) {
    for (Track& t : tracks_)
        if (t.data.pointerId == id) return t;
    // Growing the vector can move every Track, so a reference from an earlier call must not be
    // kept across this one.
    tracks_.emplace_back();
    tracks_.back().data.pointerId = id;
    return tracks_.back();
}

std::vector<EventSystem::Sample> EventSystem::Samples() const {
    const InputState& input = InputState::Current();
    std::vector<Sample> out;
    auto fromPointer = [](const PointerState& p, bool touch) {
        return Sample{
            p.fingerId, p.position, p.began ? Vector2(0) : p.position - p.frameStartPosition,
            p.began,    p.held,     p.ended && !p.canceled,
            p.canceled, touch};
    };
    const int primary = input.primaryId();
    if (const PointerState* p = input.FindPointer(primary)) {
        out.push_back(fromPointer(*p, false));
    } else if (input.primaryPositionKnown()) {
        Sample hover;
        hover.id = primary;
        hover.position = input.primaryPosition();
        // A hovering pointer has no PointerState to take a delta from, so the track's last
        // position serves: from (100, 50) to (103, 50) gives (3, 0). Without a track yet, the
        // delta stays zero.
        for (const Track& t : tracks_)
            if (t.data.pointerId == primary) hover.delta = hover.position - t.data.position;
        out.push_back(hover);
    }
    if (Input::multiTouchEnabled)
        for (const PointerState& p : input.pointers())
            if (p.fingerId != primary) out.push_back(fromPointer(p, true));
    return out;
}

void EventSystem::Process() {
    if (!Engine::HasCurrent()) return;
    primaryId_ = InputState::Current().primaryId();
    const std::vector<UiElement> ui = CollectUi(Engine::Current());
    for (Track& t : tracks_) t.seen = false;
    for (const Sample& s : Samples()) Handle(s, ui);
    // Pointers gone without a last sample (multi-touch turned off, the primary changing hands).
    for (Track& t : tracks_) {
        if (t.seen) continue;
        // Released as canceled over nothing, the pressed object gets its up and any end-drag, but
        // no click.
        if (t.pressed) Release(t, nullptr, true);
        Ref<GameObject> old = t.hovered;
        t.hovered.reset();
        Send(old, &Component::OnPointerExit, t.data, "OnPointerExit");
    }
    std::erase_if(tracks_, [](const Track& t) { return !t.seen; });
}

void EventSystem::Handle(const Sample& s, const std::vector<UiElement>& ui) {
    Track* track = &TrackFor(s.id);
    track->seen = true;
    PointerEventData& d = track->data;
    d.position = s.position;
    d.delta = s.delta;

    GameObject* hit = TopHit(ui, s.position);
    track->overUi = hit != nullptr;
    if (!hit && worldRaycaster) hit = worldRaycaster(s.position);
    d.hitObject = hit;
    const Ref<GameObject> over = Receiver(hit);

    // Receivers are compared, not the objects hit, so moving between two plain children of one
    // button sends neither exit nor enter.
    if (track->hovered != over) {
        Ref<GameObject> old = track->hovered;
        track->hovered = over;
        d.pointerEnter = over;
        Send(old, &Component::OnPointerExit, d, "OnPointerExit");
        Send(over, &Component::OnPointerEnter, d, "OnPointerEnter");
    }

    // A press on nothing still marks the track pressed and clears the selection, but its null
    // pointerPress keeps drags and clicks from being sent.
    if (s.down) {
        d.pressPosition = s.position;
        d.pointerPress = over;
        d.eligibleForClick = true;
        d.dragging = false;
        track->pressed = true;
        selected_ = over;
        Send(over, &Component::OnPointerDown, d, "OnPointerDown");
    }

    if (track->pressed && d.pointerPress) {
        // Distance is measured from the press point: with the default threshold of 10, a press at
        // (0, 0) starts dragging at (6, 8) but not at (6, 7). Once begun, the drag lasts until
        // release, even if the pointer comes back, and its events go to the pressed object
        // wherever the pointer is.
        if (!d.dragging && glm::length(s.position - d.pressPosition) >= dragThreshold) {
            d.dragging = true;
            Send(d.pointerPress, &Component::OnBeginDrag, d, "OnBeginDrag");
        }
        if (d.dragging && s.delta != Vector2(0))
            Send(d.pointerPress, &Component::OnDrag, d, "OnDrag");
    }

    // This comes after the press step, so a sample with both down and up set gives a full down, up
    // and click in one frame.
    if ((s.up || s.canceled) && track->pressed) Release(*track, over, s.canceled);

    // A lifted finger hovers nothing; only the primary pointer (the mouse) stays over things.
    if (s.touch && !s.held) {
        Ref<GameObject> old = track->hovered;
        track->hovered.reset();
        d.pointerEnter.reset();
        Send(old, &Component::OnPointerExit, d, "OnPointerExit");
        track->seen = false;  // dropped at the end of Process
    }
}

void EventSystem::Release(Track& t, const Ref<GameObject>& over, bool canceled) {
    PointerEventData& d = t.data;
    t.pressed = false;
    Send(d.pointerPress, &Component::OnPointerUp, d, "OnPointerUp");
    // A click needs the release to be over the object that took the press. Dragging alone does not
    // prevent it; a handler can do so by clearing eligibleForClick, up to and including
    // OnPointerUp. pointerPress is reset last because all three sends need it.
    if (!canceled && d.eligibleForClick && d.pointerPress && over == d.pointerPress)
        Send(d.pointerPress, &Component::OnPointerClick, d, "OnPointerClick");
    if (d.dragging) Send(d.pointerPress, &Component::OnEndDrag, d, "OnEndDrag");
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress.reset();
}

}  // namespace engine
