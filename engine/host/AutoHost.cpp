/*
 * Logs and records each call, then matches the method name against a fixed chain and posts the
 * canned answer to the queue, so handlers run at a later delivery and not inside the game's own
 * call. Names outside the chain are recorded only. A share goes through the sheet, which calls
 * back into Call, so it lands in the same record.
 */
#include "engine/host/AutoHost.h"

#include "engine/core/Log.h"

namespace engine {

AutoHost::AutoHost(HostMessageQueue& queue, AutoHostSwitches switches, std::string exchangeCode)
    : queue_(queue), switches_(switches), exchangeCode_(std::move(exchangeCode)) {}

void AutoHost::Call(std::string_view method, std::vector<HostArg> args) {
    // Describe gets a copy of args, because the next line moves them into the record.
    log::Info("host: {}", Describe({std::string(method), args}));
    RecordingHost::Call(method, std::move(args));
    if (method == "SDKPay") {
        queue_.Post("GetPayCallback", "true");
    } else if (method == "show_Inter_Video_Ad") {
        queue_.Post("GetVideoCallback", "true");
    } else if (method == "show_Cm_Dialog") {
        queue_.Post("GetCmCallback", "true");
        // From here on get_Show_Cm_Button is answered "0", even if the switch began at 1.
        switches_.comment = 0;  // a rated app stops offering the dialog
    } else if (method == "show_Ex_Dialog") {
        queue_.Post("GetEx_ID", exchangeCode_);
    } else if (method == "get_UI_Type") {
        queue_.Post("GetUIType", std::to_string(switches_.uiType));
    } else if (method == "get_Show_Video_Button") {
        queue_.Post("GetValueOfVideoCallback", std::to_string(switches_.video));
    } else if (method == "get_Show_Cm_Button") {
        queue_.Post("GetValueOfCommentCallback", std::to_string(switches_.comment));
    } else if (method == "check_Budan_Now") {
        queue_.Post("GetBudanCallback", "0");  // nothing is owed
    } else if (method == "get_NoTest_BL") {
        queue_.Post("GetPercentCallback", "100");
    } else if (method == "get_Show_Ad_Level") {
        queue_.Post("GetShowAdsLevel", "0");
    } else if (method == "gameExit") {
        exitRequested_ = true;
    }
    // Adverts, toasts and screen notices need no answer; the log line above is all they get.
}

void AutoHost::Share(SharedImage image, std::string imageName, std::string message,
                     std::string subject) {
    ShareThroughSheet(*this, shareSheet_, image, std::move(imageName), std::move(message),
                      std::move(subject));
}

}  // namespace engine
