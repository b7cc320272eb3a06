// HostProtocol: the one table of the phone host's methods as the bridge calls them — each
// method's arguments, the message it is answered with and where that answer's text comes from,
// and whether the host first waits for the person (a screen they must act on). The stand-in
// hosts answer from it; docs/shell.md shows it.
#pragma once

#include "engine/host/HostCall.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace arcade {

// The host's remote switches, first set from the command line (--ui-type, --video, --comment).
struct HostSwitches {
    int uiType = 1;   // 1: hub "GameStart1", 2: hub "GameStart2"
    int video = 0;    // 1: rewarded-video buttons are shown
    int comment = 0;  // 1: the rating dialog is offered
};

// What a method takes; arguments past these are ignored.
enum class HostArgs {
    None,
    Order,       // (order): a 32-bit whole number
    IndexOrder,  // (index, order): two 32-bit whole numbers
    Text,        // (text)
    Share,       // (image name, message, subject): three texts
};

// Where an answer's text comes from.
enum class HostReply {
    None,    // no answer
    Choice,  // "true" or "false": what the person chose
    Code,    // the value of the exchange code the person redeemed
    Switch,  // the value of a switch (`HostMethod::source`)
    Fixed,   // always the text `HostMethod::fixed`
    Leave,   // no answer: the app is asked to close
};

struct HostMethod {
    std::string_view method;
    HostArgs args = HostArgs::None;
    std::string_view answer = {};  // the operation of the answer message; empty for none
    HostReply reply = HostReply::None;
    // The host shows a screen and waits for the person before it answers or goes on.
    bool waits = false;
    int HostSwitches::*source = nullptr;  // for HostReply::Switch
    std::string_view fixed = {};          // for HostReply::Fixed
    // A confirmed answer turns this switch off (a rated app stops offering the rating dialog).
    int HostSwitches::*confirmedOff = nullptr;
};

// Every method, in the order docs/shell.md lists them.
std::span<const HostMethod> HostProtocol();
// The entry of `method`; nullptr for a method the host does not have.
const HostMethod* FindHostMethod(std::string_view method);

// Whether `args` start with the arguments `kind` names.
bool ArgsFit(HostArgs kind, const std::vector<engine::HostArg>& args);
// "(index, order) as integers", "one text", ... for log lines and the docs.
std::string_view Describe(HostArgs kind);

// The text of the answer: a Choice by `confirmed`, a Switch by `switches`, a Fixed one as it is.
// Empty for a Code (the person's code is the text) and for methods without an answer.
std::string AnswerText(const HostMethod& m, const HostSwitches& switches, bool confirmed);
// What the host does after posting a confirmed answer: turns the entry's switch off, if any.
void AfterConfirmed(const HostMethod& m, HostSwitches& switches);

}  // namespace arcade
