/*
 * Keeps sign-in callbacks in one process-wide state and answers them from a hook in the
 * HostMessages frame phase. SignIn attaches the hook only when none is attached, so several
 * requests share one run. Refusal is decided when the answer is given, so SetRefuse still affects
 * requests already waiting.
 */
#include "engine/host/GameService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

struct ServiceState {
    bool refuse = false;
    bool signedIn = false;
    std::vector<std::function<void(bool)>> pending;
    FrameHook answer;  // delivers the pending outcomes at the start of the next frame
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

void Answer() {
    ServiceState& s = State();
    // Moved out first, so a callback that calls SignIn again appends to the emptied list and waits
    // for the next run, instead of changing the vector being looped over.
    auto waiting = std::move(s.pending);
    s.pending.clear();
    for (auto& done : waiting) {
        const bool ok = !s.refuse;
        // Once true it stays true: a later refusal does not sign the player out.
        s.signedIn = s.signedIn || ok;
        if (ok)
            log::Info("game service: the local player is signed in");
        else
            log::Warn("game service: the sign-in was refused");
        if (done) done(ok);
    }
}

}  // namespace

void GameService::SignIn(std::function<void(bool)> done) {
    ServiceState& s = State();
    if (!Engine::HasCurrent()) {
        log::Warn("game service: no engine runs; the sign-in is refused");
        if (done) done(false);
        return;
    }
    log::Info("game service: signing the local player in");
    s.pending.push_back(std::move(done));
    if (!s.answer.attached()) s.answer = Engine::Current().Hook(FramePhase::HostMessages, Answer);
}

void GameService::SetRefuse(bool refuse) {
    State().refuse = refuse;
}

bool GameService::signedIn() {
    return State().signedIn;
}

void GameService::Reset() {
    ServiceState& s = State();
    s.refuse = false;
    s.signedIn = false;
    s.pending.clear();
    s.answer.Reset();
}

}  // namespace engine
