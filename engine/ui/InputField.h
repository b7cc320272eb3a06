// InputField: a one-line text entry. Clicking it focuses it; while focused, typed text
// (Input::inputString) is appended, Backspace deletes one code point, and Return or a press
// anywhere else ends the edit, firing onEndEdit with the text. It shows the text in its text
// component and the placeholder while the text is empty.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;  // after every change of the text
    Event<const std::string&> onEndEdit;       // when an edit ends
    Ref<Text> textComponent;                   // shows the text
    Ref<Graphic> placeholder;                  // shown while the text is empty

    const std::string& text() const { return text_; }
    // Cut to characterLimit; malformed UTF-8 is replaced with a log line. Fires onValueChanged
    // when the text changes.
    void setText(std::string utf8) { Set(std::move(utf8), true); }
    void SetTextWithoutNotify(std::string utf8) { Set(std::move(utf8), false); }
    // Code points at most; 0 for no limit. Negative values count as 0.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int codePoints);

    bool isFocused() const { return focused_; }
    // Focuses the field and makes it the selected object (so a press elsewhere ends the edit).
    void ActivateInputField();
    // Ends the edit, firing onEndEdit; nothing happens when not focused.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    // Types while focused; ends the edit once something else is selected.
    void Update() override;
    // Drops the focus without onEndEdit: listeners are not run while objects shut down.
    void OnDisable() override;

private:
    void Set(std::string utf8, bool notify);
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace engine
