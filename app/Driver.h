// Driver: runs the app under the line protocol of docs/driver.md — one JSON command a line in,
// one JSON answer a line out, in order. Points are canvas points (1080 × 1920, origin top-left).
// The commands are a table of handlers by name over engine::Automation; Answer takes one line
// and gives its answer, so tests drive the protocol in-process.
#pragma once

#include "engine/runtime/Runtime.h"

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace arcade {

class DriverSession;

class Driver {
public:
    // Frames run `dt` seconds each. Answers go to `out`.
    Driver(engine::Runtime& runtime, float dt, std::ostream& out);
    ~Driver();

    // Handles one line; false once the script asked to quit.
    bool Handle(std::string_view line);
    // Reads lines until the end of the input or a quit. A line longer than kMostLineBytes is
    // read to its end without being kept and answered with an error, so an input that never
    // ends a line cannot grow the memory without bound; the next line is read as usual.
    void Run(std::istream& in);
    static constexpr size_t kMostLineBytes = 1 << 20;

    // The answer to one command line, as Handle would write it (without the line's end).
    std::string Answer(std::string_view line);
    // A "quit" was answered.
    bool quitRequested() const;

    // Every command the protocol knows, in the order of its table.
    static std::vector<std::string_view> CommandNames();

private:
    std::unique_ptr<DriverSession> session_;
    std::ostream& out_;
};

}  // namespace arcade
