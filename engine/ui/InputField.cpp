/*
 * Edits one line of UTF-8 text while focused. A click takes focus and the EventSystem selection;
 * Update then applies typed characters, Backspace and Return, and ends the edit once the selection
 * moves elsewhere. Changes pass through Set, which cleans, shortens, shows and announces the text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::setCharacterLimit(int codePoints) {
    characterLimit_ = std::max(0, codePoints);
    // Setting the current text again cuts it to the new limit, and notifies only if that shortened
    // it; 0 means no limit.
    Set(text_, true);
}

void InputField::Set(std::string utf8, bool notify) {
    if (!utf8::IsValid(utf8)) {
        log::Warn("text of input field '{}' is not valid UTF-8; malformed bytes are replaced",
                  name());
        utf8 = utf8::Sanitize(utf8);
    }
    if (characterLimit_ > 0)
        utf8 = std::string(utf8::Prefix(utf8, static_cast<size_t>(characterLimit_)));
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Text* t = textComponent.get()) t->setText(text_);
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    focused_ = true;
    EventSystem::Current().SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so a listener that calls this again does not end the edit
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

void InputField::Update() {
    if (!focused_) return;
    if (EventSystem::Current().currentSelectedGameObject() != &gameObject() || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    std::string typed;
    // The unsigned cast keeps the bytes of multi-byte UTF-8 characters, which would compare as
    // negative where char is signed.
    for (char c : Input::inputString())
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed += c;  // one line only
    std::string next = text_ + typed;
    if (characterLimit_ > 0)  // what does not fit is dropped before Backspace takes one back
        next = std::string(utf8::Prefix(next, static_cast<size_t>(characterLimit_)));
    // With a limit of 3 and text "abc", typing "d" together with Backspace leaves "ab".
    if (Input::GetKeyDown(KeyCode::Backspace)) utf8::PopBack(next);
    setText(std::move(next));
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Focus is dropped without onEndEdit being invoked.
    focused_ = false;
}

}  // namespace engine
