// GenerateNameForTopBoth: a bot's floating label. It picks one of the forty built-in names when
// it starts and shows it while its character is there; an eliminated bot's label goes blank.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>
#include <string>

namespace engine {
class Text;
}
class TrackSceneObject;

class GenerateNameForTopBoth : public engine::Component {
public:
    static const std::array<const char*, 40> nameGroup;
    std::string TheNameTodisplay;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Text> text_;
    engine::Ref<TrackSceneObject> track_;
};
