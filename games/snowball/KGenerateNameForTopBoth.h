// KGenerateNameForTopBoth: a bot's floating label draws the bot a name from the text resource
// "OurListOfNames" and shows it while the label tracks the bot's anchor.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
}
class KTrackSceneObject;

class KGenerateNameForTopBoth : public engine::Component {
public:
    using Names = std::shared_ptr<const std::vector<std::string>>;

    std::string name;  // the drawn name; empty when the list could not be read
    // The names to draw from, read once for all the labels of a level; read at the start when
    // nobody handed a list over.
    Names names;

    // The non-empty lines of "OurListOfNames"; an empty list when it cannot be read.
    static Names LoadNames();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Text> text_;
    engine::Ref<KTrackSceneObject> tracker_;
};
