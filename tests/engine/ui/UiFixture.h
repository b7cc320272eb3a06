// A running engine with input and an event system attached, one full-screen canvas, and a
// recorder of pointer events, for the UI tests.
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline constexpr float kFrame = 1.0f / 60;

// Writes "<object>.<event>" for every pointer event its object receives.
class PointerRecorder : public engine::Component {
public:
    explicit PointerRecorder(std::vector<std::string>& log) : log_(log) {}
    bool ReceivesPointer() const override { return true; }
    void OnPointerEnter(engine::PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Add("Exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Add("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Add("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Add("Click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Add("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Add("EndDrag"); }

private:
    void Add(const char* what) { log_.push_back(name() + "." + what); }
    std::vector<std::string>& log_;
};

class UiTest : public ::testing::Test {
protected:
    UiTest() : canvas(engine::Canvas::Create(engine.activeScene())) {
        input.Attach(engine);
        events.Attach(engine);
    }
    ~UiTest() override { engine::Input::multiTouchEnabled = true; }

    // An object with an Image under `parent`, its pivot (the centre) at a screen pixel.
    engine::GameObject& Box(engine::GameObject& parent, std::string name, engine::Vector2 centre,
                            engine::Vector2 size = {100, 100}) {
        engine::GameObject& o = parent.CreateChild(std::move(name));
        engine::RectTransform::Of(o).setSizeDelta(size);
        o.transform().setPosition({centre, 0});
        o.AddComponent<engine::Image>();
        return o;
    }
    engine::GameObject& Box(std::string name, engine::Vector2 centre,
                            engine::Vector2 size = {100, 100}) {
        return Box(canvas.gameObject(), std::move(name), centre, size);
    }
    engine::GameObject* HitAt(engine::Vector2 p) const { return events.RaycastUi(p); }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    // Down and up queued together: the down lands this frame, the up the next.
    void Tap(engine::Vector2 p, int finger = 0) {
        input.QueuePointerDown(p, finger);
        input.QueuePointerUp(p, finger);
        Frame(2);
    }

    std::vector<std::string> log;  // outlives the engine
    engine::Engine engine;
    engine::InputState input;
    engine::EventSystem events;
    engine::Canvas& canvas;
};
