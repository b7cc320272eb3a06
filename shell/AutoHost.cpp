/*
 * Answers a bridge call in the same step that receives it: the base class gets the call first, the
 * method's table entry is looked up, and the reply is posted to the queue. The host works on its
 * own copy of the switches, which a confirmed answer may change for the calls that follow.
 */
#include "shell/AutoHost.h"

#include "engine/core/Log.h"

namespace arcade {

AutoHost::AutoHost(engine::HostMessageQueue& queue, HostSwitches switches, std::string exchangeCode)
    : queue_(queue), switches_(switches), exchangeCode_(std::move(exchangeCode)) {}

void AutoHost::Call(std::string_view method, std::vector<engine::HostArg> args) {
    // The arguments are moved away here, so nothing below may read `args`; the answer depends on
    // the method alone.
    StandInHost::Call(method, std::move(args));
    const HostMethod* m = FindHostMethod(method);
    if (!m) {
        engine::log::Warn("host: no such host method {}", engine::log::Excerpt(method));
        return;
    }
    if (m->reply == HostReply::Leave) RequestExit();
    if (m->answer.empty()) return;  // the log line above is all it gets
    // A request that waits for the person is answered as if they said yes.
    queue_.Post(m->answer,
                m->reply == HostReply::Code ? exchangeCode_ : AnswerText(*m, switches_, true));
    // Runs after the answer text is made. After "show_Cm_Dialog" the comment switch is 0, so a
    // later "get_Show_Cm_Button" is answered "0".
    AfterConfirmed(*m, switches_);
}

std::function<std::unique_ptr<engine::RecordingHost>(engine::HostMessageQueue&)> AutoHostMaker(
    HostSwitches switches, std::filesystem::path fallbackFolder) {
    // The switches and folder are captured by value, so the maker can outlive its caller, and each
    // host it makes starts from the original switches.
    return [switches, fallbackFolder = std::move(fallbackFolder)](engine::HostMessageQueue& queue) {
        auto host = std::make_unique<AutoHost>(queue, switches);
        host->shareSheet().SetFallbackFolder(fallbackFolder);
        return host;
    };
}

}  // namespace arcade
