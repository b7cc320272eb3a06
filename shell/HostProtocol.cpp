/*
 * Holds the host's methods as data and the few functions that interpret an entry. A host finds the
 * entry by name, makes the answer with AnswerText and then calls AfterConfirmed, which may change
 * the switches. Since the behaviour follows from an entry's fields, a new method of a known kind
 * needs only a new row in the table.
 */
#include "shell/HostProtocol.h"

namespace arcade {
namespace {

using A = HostArgs;
using R = HostReply;

// Only what differs from a notice is named: no arguments, no answer, no wait.
constexpr HostMethod kMethods[] = {
    // Requests the person answers on a host screen.
    {.method = "SDKPay",
     .args = A::IndexOrder,
     .answer = "GetPayCallback",
     .reply = R::Choice,
     .waits = true},
    {.method = "show_Inter_Video_Ad",
     .args = A::Order,
     .answer = "GetVideoCallback",
     .reply = R::Choice,
     .waits = true},
    {.method = "show_Cm_Dialog",
     .args = A::Order,
     .answer = "GetCmCallback",
     .reply = R::Choice,
     .waits = true,
     .confirmedOff = &HostSwitches::comment},
    {.method = "show_Ex_Dialog", .answer = "GetEx_ID", .reply = R::Code, .waits = true},
    // Queries, answered at once.
    {.method = "get_UI_Type",
     .answer = "GetUIType",
     .reply = R::Switch,
     .source = &HostSwitches::uiType},
    {.method = "get_Show_Video_Button",
     .answer = "GetValueOfVideoCallback",
     .reply = R::Switch,
     .source = &HostSwitches::video},
    {.method = "get_Show_Cm_Button",
     .answer = "GetValueOfCommentCallback",
     .reply = R::Switch,
     .source = &HostSwitches::comment},
    // A stand-in host owes no payments.
    {.method = "check_Budan_Now", .answer = "GetBudanCallback", .reply = R::Fixed, .fixed = "0"},
    {.method = "get_NoTest_BL", .answer = "GetPercentCallback", .reply = R::Fixed, .fixed = "100"},
    {.method = "get_Show_Ad_Level", .answer = "GetShowAdsLevel", .reply = R::Fixed, .fixed = "0"},
    // Screens the person closes, with no answer.
    {.method = "show_Inter_Ad", .waits = true},
    {.method = "QV_MoreGame", .waits = true},
    // Toasts, notices and the share.
    {.method = "showToast", .args = A::Text},
    {.method = "checkSendFlag_Again"},
    {.method = "in_Maps_Screen"},
    {.method = "in_Game_Screen"},
    {.method = "share", .args = A::Share},
    {.method = "gameExit", .reply = R::Leave},
};

// Tests the exact type held by the variant; a number sent as text does not count as an integer.
bool IsInt(const engine::HostArg& a) {
    return std::holds_alternative<int32_t>(a);
}
bool IsText(const engine::HostArg& a) {
    return std::holds_alternative<std::string>(a);
}

}  // namespace

// The span views a constant table that lives as long as the program, so it can be kept; the same
// holds for the pointers FindHostMethod returns.
std::span<const HostMethod> HostProtocol() {
    return kMethods;
}

// Compares whole names, letter case included, and takes the first match, so each method name
// should appear in the table once.
const HostMethod* FindHostMethod(std::string_view method) {
    for (const HostMethod& m : kMethods)
        if (m.method == method) return &m;
    return nullptr;
}

// The size is tested before any element is read, so a short list gives false instead of reading
// past its end. For IndexOrder, (3, 7) and (3, 7, "x") fit, while (3) and (3, "7") do not.
bool ArgsFit(HostArgs kind, const std::vector<engine::HostArg>& a) {
    switch (kind) {
        case HostArgs::None:
            return true;
        case HostArgs::Order:
            return !a.empty() && IsInt(a[0]);
        case HostArgs::IndexOrder:
            return a.size() >= 2 && IsInt(a[0]) && IsInt(a[1]);
        case HostArgs::Text:
            return !a.empty() && IsText(a[0]);
        case HostArgs::Share:
            return a.size() >= 3 && IsText(a[0]) && IsText(a[1]) && IsText(a[2]);
    }
    // Reached only by a value outside the enum. The switch has no default case, so a compiler that
    // checks for it can warn when a new kind is not handled.
    return false;
}

std::string_view Describe(HostArgs kind) {
    switch (kind) {
        case HostArgs::None:
            return "nothing";
        case HostArgs::Order:
            return "(order) as an integer";
        case HostArgs::IndexOrder:
            return "(index, order) as integers";
        case HostArgs::Text:
            return "one text";
        case HostArgs::Share:
            return "(image name, message, subject) as texts";
    }
    return "";
}

// Picks the text by the entry's reply kind; `confirmed` matters to a Choice alone.
std::string AnswerText(const HostMethod& m, const HostSwitches& switches, bool confirmed) {
    switch (m.reply) {
        case HostReply::Choice:
            return confirmed ? "true" : "false";
        case HostReply::Switch:
            // `source` is a pointer to a member and picks the field to read: with uiType at 2,
            // "get_UI_Type" gives "2". It must be set in every Switch entry, because it is used
            // here without a null test.
            return std::to_string(switches.*m.source);
        case HostReply::Fixed:
            return std::string(m.fixed);
        // These kinds fall through to the empty text. For a Code the caller must supply the text
        // itself, as AutoHost::Call does.
        case HostReply::None:
        case HostReply::Code:
        case HostReply::Leave:
            break;
    }
    return {};
}

// Changes the caller's switches in place, so call it after AnswerText and only for a confirmed
// answer; it does not check for that itself.
void AfterConfirmed(const HostMethod& m, HostSwitches& switches) {
    if (m.confirmedOff) switches.*m.confirmedOff = 0;
}

}  // namespace arcade
