// ShareScreen: what a game's share button calls — a picture of the screen handed to the
// platform's share sheet.
#pragma once

#include <string>

namespace engine {

// Asks for a picture of the screen as it is drawn at the end of the current frame (between
// frames: the next one) and opens the host's share sheet with it, named `imageName`, with the
// `message` and `subject` texts; empty texts share the picture alone. Returns at once; the
// sheet opens after the frame is drawn. The stand-in hosts save the picture as a PNG in the
// pictures folder and say where in a toast (engine/host/ShareSheet.h). When nothing draws that
// frame (a plain headless run), or no runtime is running, a log line and a toast say that the
// screenshot failed. A knife game's share button: engine::ShareScreen("screenshot", "", "").
void ShareScreen(std::string imageName, std::string message, std::string subject);

}  // namespace engine
