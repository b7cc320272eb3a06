// DesktopApp: a runtime whose host is a DesktopHost, over two small scenes ("Probe" and
// "Other") whose "Main Camera" writes down the host answers it gets, and whose game canvas is
// one screen-wide button that counts the taps that reach the game. It is driven through
// engine::Automation, the driver's own path: taps down one frame and up the next.
#pragma once

#include "app/desktop/DesktopHost.h"
#include "engine/runtime/Automation.h"
#include "engine/runtime/Runtime.h"

#include <string>
#include <string_view>
#include <vector>

namespace desktop_test {

struct Probe : engine::Component {
    std::vector<engine::HostMessage> got;
    bool ReceiveMessage(std::string_view op, std::string_view arg) override {
        got.push_back({std::string(op), std::string(arg)});
        return true;
    }
};

struct GameTaps : engine::Component {
    int clicks = 0;
};

class DesktopApp {
public:
    explicit DesktopApp(arcade::DesktopHostSwitches switches = {});

    engine::Runtime& runtime() { return runtime_; }
    engine::Engine& engine() { return runtime_.engine(); }
    arcade::DesktopHost& host() { return *host_; }

    void Frames(int n);
    void Seconds(float seconds);
    void Tap(engine::Vector2 screen);
    // Taps the top-most active button of that action; a test failure when there is none.
    void Press(std::string_view action);
    bool HasButton(std::string_view action);
    // Runs one frame, so that what the host posted is delivered, and gives what the active
    // scene's probe got since the last look.
    std::vector<engine::HostMessage> Answers();
    // Whether a text with exactly this content is drawn.
    bool Shows(std::string_view text);
    int gameClicks();

private:
    arcade::DesktopHost* host_ = nullptr;  // owned by the runtime; set while it is made
    engine::Runtime runtime_;
    engine::Automation automation_;
};

}  // namespace desktop_test
