// KGenerateNameForTopBoth: a bot's floating label draws the bot a name from the text resource
// "OurListOfNames" and shows it while the label tracks the bot's anchor.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Text;
}
class KTrackSceneObject;

class KGenerateNameForTopBoth : public engine::Component {
public:
    std::string name;  // the drawn name; empty when the list could not be read

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Text> text_;
    engine::Ref<KTrackSceneObject> tracker_;
};
