/*
 * Draws one name for a label and shows it while the label's tracker still has an anchor. Start
 * picks from a list handed over beforehand or loads its own, and Update puts the result into the
 * text. KTrackSceneObject then copies that text into the anchor's object name in LateUpdate.
 */
#include "games/snowball/KGenerateNameForTopBoth.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "games/snowball/KTrackSceneObject.h"
#include "shell/RandomName1.h"

#include <optional>
#include <vector>

namespace {

const std::string kNoName;  // what a label shows once its character is gone

}  // namespace

void KGenerateNameForTopBoth::Awake() {
    text_ = gameObject().GetComponentInChildren<engine::Text>(true);
    tracker_ = GetComponent<KTrackSceneObject>();
}

KGenerateNameForTopBoth::Names KGenerateNameForTopBoth::LoadNames() {
    auto names = std::make_shared<std::vector<std::string>>();
    const std::optional<std::string> text = engine::Resources::LoadText("OurListOfNames");
    if (!text) {
        engine::log::Warn(
            "KGenerateNameForTopBoth: no name list \"OurListOfNames\"; the bots stay "
            "nameless");
        // Still a valid pointer, just to an empty list, so Start can test empty() without a null
        // check.
        return names;
    }
    // The list ends with a line feed, which leaves an empty piece: a bot never gets a blank name.
    for (std::string& piece : RandomName1::SplitLines(*text))
        if (!piece.empty()) names->push_back(std::move(piece));
    if (names->empty())
        engine::log::Warn("KGenerateNameForTopBoth: the name list \"OurListOfNames\" is empty");
    return names;
}

void KGenerateNameForTopBoth::Start() {
    if (!names) names = LoadNames();
    if (names->empty()) return;
    // The upper bound is exclusive, so three names give index 0, 1 or 2. Labels draw
    // independently, so two bots can share a name.
    name = (*names)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names->size())))];
}

void KGenerateNameForTopBoth::Update() {
    KTrackSceneObject* tracker = tracker_.get();
    engine::Text* text = text_.get();
    if (!text) return;
    const bool tracking = tracker && tracker->tracking();
    const std::string& shown = tracking ? name : kNoName;
    if (shown != text->text()) text->setText(shown);
}
