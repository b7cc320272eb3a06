// EliminationTextBehaviour: the head-up count of bots eliminated this round, by anyone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class EliminationTextBehaviour : public engine::Component {
public:
    static inline int elimination = 0;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Text> text_;
    int shown_ = -1;
};
