/*
 * Turns a script's wishes into queued input and whole frames, and leaves the game to react as it
 * would to a player. Tap, Key and Type queue into the runtime's input and step it through Frames,
 * which runs the fixed dt_ and then the after-frame hook. Waits in seconds become frame counts
 * through FramesFor. The presses look a button up, throw AutomationError when it is missing or
 * hidden, and otherwise tap its centre, so no button handler is called from here directly.
 */
#include "engine/runtime/Automation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

Automation::Automation(Runtime& runtime, float dt) : runtime_(runtime), dt_(dt) {}

Engine& Automation::engine() {
    return runtime_.engine();
}

void Automation::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        runtime_.Frame(dt_);
        if (afterFrame_) afterFrame_();
    }
}

int Automation::FramesFor(float seconds) const {
    // The small slack keeps 0.05 s at 1/60 s three frames, not four from rounding.
    const double n = std::ceil(seconds / dt_ - 1e-4f);
    // Written as a negated test so that NaN, for which n > 0 is false, gives 0 as well.
    if (!(n > 0)) return 0;
    // Clamped before the cast, since converting a double beyond int's range is undefined; an
    // infinite wait ends here.
    return n >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                : static_cast<int>(n);
}

void Automation::Seconds(float seconds) {
    Frames(FramesFor(seconds));
}

bool Automation::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    for (int i = 0, most = FramesFor(maxSeconds); i < most; ++i) {
        if (done()) return true;
        Frames(1);
    }
    // The last frame may have met the condition, and with a limit of 0 frames this is the only
    // test made.
    return done();
}

void Automation::Tap(Vector2 screen) {
    runtime_.input().QueuePointerDown(screen);
    Frames(1);
    runtime_.input().QueuePointerUp(screen);
    Frames(1);
}

void Automation::Key(KeyCode key) {
    runtime_.input().QueueKeyDown(key);
    Frames(1);
    runtime_.input().QueueKeyUp(key);
    Frames(1);
}

void Automation::Type(std::string text) {
    runtime_.input().QueueText(std::move(text));
    Frames(1);
    Key(KeyCode::Return);
}

GameObject* Automation::FindByName(std::string_view name) const {
    return runtime_.engine().FindIncludingInactive(name);
}

GameObject* Automation::FindByPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    // "/Canvas/Shop/Buy1" gives root "Canvas" and rest "Shop/Buy1"; without a slash, substr takes
    // the whole path and rest stays empty.
    const std::string_view root = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* o : runtime_.engine().AllObjects()) {
        if (o->transform().parent() || o->name() != root) continue;
        // Roots may share a name: when rest is not found under this one, the loop goes on to the
        // next.
        if (Transform* t = o->transform().Find(rest)) return &t->gameObject();
    }
    return nullptr;
}

std::vector<Button*> Automation::Buttons() const {
    return ActiveButtons(runtime_.engine());
}

Button* Automation::ButtonFor(std::string_view action) const {
    Button* top = nullptr;
    // No early exit: a later match replaces an earlier one, which leaves the button drawn last.
    for (Button* b : Buttons())
        if (b->action == action) top = b;
    return top;
}

Button* Automation::ButtonAt(std::string_view path) const {
    GameObject* o = FindByPath(path);
    return o ? o->GetComponent<Button>() : nullptr;
}

void Automation::Press(Button& button) {
    if (!button.gameObject().activeInHierarchy())
        throw AutomationError("the button \"" + button.transform().Path() + "\" is not shown");
    // The pixel is fixed before the two frames run, so the up lands where the down did even if the
    // button moves in between.
    Tap(ScreenCentre(button));
}

void Automation::PressAction(std::string_view action) {
    Button* b = ButtonFor(action);
    if (!b) throw AutomationError("no active button calls " + log::Excerpt(action));
    Press(*b);
}

void Automation::PressPath(std::string_view path) {
    Button* b = ButtonAt(path);
    if (!b) throw AutomationError("no button at " + log::Excerpt(path));
    Press(*b);
}

std::optional<KeyCode> Automation::KeyByName(std::string_view name) {
    static constexpr std::pair<std::string_view, KeyCode> kKeys[] = {
        {"escape", KeyCode::Escape},    {"back", KeyCode::Escape},
        {"space", KeyCode::Space},      {"return", KeyCode::Return},
        {"enter", KeyCode::Return},     {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},          {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow}, {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},
    };
    for (const auto& [n, k] : kKeys)
        if (n == name) return k;
    // Relies on KeyCode numbering its letters in a row: "c" is A + 2. Upper-case letters match
    // nothing.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    return std::nullopt;
}

}  // namespace engine
