// GameService: the platform's game service as a game sees it — signing the local player in.
// This stand-in signs a local player in on the next frame, or refuses when told to; both
// outcomes are logged. Process-wide, like the host.
#pragma once

#include <functional>

namespace engine {

class GameService {
public:
    GameService() = delete;

    // Asks for the sign-in; `done` hears the outcome on the next frame of the running engine
    // (true: signed in). Without a running engine it is refused at once.
    static void SignIn(std::function<void(bool signedIn)> done);
    // While set, sign-ins are refused.
    static void SetRefuse(bool refuse);
    static bool signedIn();
    // Back to a fresh process: nobody signed in, nothing refused, no pending answer.
    static void Reset();
};

}  // namespace engine
