// FigureBody: on a figure's drawn body — passes the body's visibility up to the Follower on the
// figure's root (whose own object draws nothing), so its animator runs only while seen.
#pragma once

#include "engine/core/Component.h"

class FigureBody : public engine::Component {
public:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};
