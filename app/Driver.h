// Driver: runs the app under the line protocol of docs/driver.md — one JSON command a line in,
// one JSON answer a line out, in order. Points are canvas points (1080 × 1920, origin top-left).
#pragma once

#include "engine/runtime/Runtime.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Offscreen;
}

namespace arcade {

class Driver {
public:
    // Frames run `dt` seconds each. Answers go to `out`.
    Driver(engine::Runtime& runtime, float dt, std::ostream& out);
    ~Driver();

    // Handles one line; false once the script asked to quit.
    bool Handle(std::string_view line);
    // Reads lines until the end of the input or a quit.
    void Run(std::istream& in);

    // Answers a line without writing it (tests).
    std::string Answer(std::string_view line);

private:
    struct Impl;
    engine::Runtime& runtime_;
    float dt_;
    std::ostream& out_;
    bool quit_ = false;
    std::unique_ptr<engine::Offscreen> offscreen_;  // draws the screenshots
};

}  // namespace arcade
