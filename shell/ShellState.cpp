/*
 * Sets statics directly instead of calling the components' own methods, so it works whether or not
 * a shell object exists.
 */
#include "shell/ShellState.h"

#include "shell/ButtonEffect.h"
#include "shell/GameHooks.h"
#include "shell/GlobalValue.h"
#include "shell/RandomName1.h"
#include "shell/Service.h"
#include "shell/VibrationButton.h"

void ResetShellState() {
    Service::order_num = Service::kNoOrder;
    Service::order_num1 = Service::kNoOrder;
    Service::order_num2 = Service::kNoOrder;
    Service::noHost = false;
    GlobalValue::TheRecordNumber.clear();
    GlobalValue::LastChoujiangTime = {};
    GlobalValue::LastAutoOpenChoujiangTime = {};
    // Assigned directly rather than toggled, so the stored choice is not written; the button's
    // next Start reads it again.
    VibrationButton::vibrationEnabled = true;
    VibrationButton::instance.reset();
    ButtonEffect::Instance.reset();
    RandomName1::instance.reset();
    GameHooks::UnregisterAll();
}
