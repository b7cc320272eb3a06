// NamePostion: on each character's "NameHolder" child. It keeps the character's shown name
// (written by its floating label) and rides at the top of the character's "OnActorArrow" box,
// so the label stays over the head as the character grows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class BoxCollider;
}

class NamePostion : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> SizeOfObject;
    std::string name;

    void Start() override;
    void LateUpdate() override;

    // The shown name of a character: its "NameHolder" child's, or empty.
    static std::string NameOf(const engine::GameObject& character);
};
