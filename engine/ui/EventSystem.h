// EventSystem: turns each frame's pointers into pointer events. For every pointer (the primary
// one, and each other touch while multi-touch is on) it finds the top-most UI graphic hit, or
// else asks worldRaycaster; bubbles from the hit to the nearest object with a component that
// receives pointer events; and sends enter / exit, down / up / click and begin-drag / drag /
// end-drag to it. It never takes input away: game code polling Input sees every tap.
#pragma once

#include "engine/core/CurrentInstance.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTree.h"

#include <functional>
#include <vector>

namespace engine {

class EventSystem;
extern template class CurrentInstance<EventSystem>;

class EventSystem : public CurrentInstance<EventSystem> {
public:
    // The most recently made live event system; an idle one when none is alive.
    static EventSystem& Current();

    // Calls Process in the engine's UI phase of every frame (after the fixed steps, before
    // Update).
    void Attach(Engine& engine);
    // Sends this frame's pointer events, reading InputState::Current() and the current engine.
    void Process();

    // Finds the world object under a screen point when no UI is hit (the runtime plugs in
    // sprite hit tests through the camera). Empty: only the UI is hit.
    std::function<GameObject*(Vector2 screen)> worldRaycaster;
    // Pixels a pressed pointer must travel before a drag begins.
    float dragThreshold = 10;

    // The object that received the latest press (nullptr after a press on nothing). It is set
    // before that press's down and click handlers run.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    // The top-most UI object hit at a screen point (before bubbling), or nullptr.
    GameObject* RaycastUi(Vector2 screen) const;
    // Whether the pointer (the primary one for -1) was over a UI graphic in the last Process.
    bool IsPointerOverGameObject(int pointerId = -1) const;

private:
    struct Sample {
        int id = 0;
        Vector2 position{0};
        Vector2 delta{0};
        bool down = false, held = false, up = false, canceled = false;
        bool touch = false;  // a finger other than the primary: it stops hovering when lifted
    };
    struct Track {
        PointerEventData data;
        Ref<GameObject> hovered;
        bool pressed = false;
        bool overUi = false;
        bool seen = false;  // sampled in this Process
    };

    std::vector<Sample> Samples() const;
    void Handle(const Sample& s, const std::vector<UiElement>& ui);
    void Release(Track& t, const Ref<GameObject>& over, bool canceled);
    Track& TrackFor(int id);

    std::vector<Track> tracks_;
    Ref<GameObject> selected_;
    int primaryId_ = 0;
};

}  // namespace engine
