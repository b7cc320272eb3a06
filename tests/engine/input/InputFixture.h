// A running engine with an attached input state, for the input tests.
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

inline constexpr float kFrame = 1.0f / 60;

class InputTest : public ::testing::Test {
protected:
    InputTest() { input.Attach(engine); }
    ~InputTest() override { engine::Input::multiTouchEnabled = true; }

    void Frame() { engine.Frame(kFrame); }

    engine::Engine engine;
    engine::InputState input;
};
