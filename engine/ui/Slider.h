// Slider: a value between minValue and maxValue set in code or by pressing and dragging across
// the slider's rect. It stretches its fill rect to the value and moves its handle there.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;    // the new value, only when it changes
    Ref<RectTransform> fillRect;    // anchored from the start edge to the value
    Ref<RectTransform> handleRect;  // anchored at the value

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Changing a bound clamps the value again (firing onValueChanged when it moves). A minimum
    // above the maximum runs the slider the other way.
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);  // values round to the nearest whole number

    float value() const { return value_; }
    // Clamped to the bounds (and rounded with wholeNumbers); not-a-number is refused with a log
    // line. Fires onValueChanged when the value changes.
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as 0 .. 1 from minValue to maxValue.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void OnDrag(PointerEventData& e) override;
    // Keeps the fill and the handle on the value (also after a change of direction or bounds).
    void LateUpdate() override;

protected:
    void OnPressed(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    float Constrain(float v) const;
    void SetFromScreen(Vector2 screen);
    void ShowValue();

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace engine
