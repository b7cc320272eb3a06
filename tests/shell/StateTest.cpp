// The shell's statics outlive scenes; ResetShellState puts them back, and every headless run
// starts from them.
#include "ShellApp.h"

#include "shell/ButtonEffect.h"
#include "shell/GameHooks.h"
#include "shell/GlobalValue.h"
#include "shell/RandomName1.h"
#include "shell/Service.h"
#include "shell/ShellState.h"
#include "shell/VibrationButton.h"

#include <gtest/gtest.h>

// The statics are moved off their defaults first, so a reset that skips one fails the matching
// check below. The app stays in scope throughout, because its engine owns the holder that is still
// inspected after the reset.
TEST(ShellState, ResetPutsEveryStaticBackToWhatAFreshRunStartsWith) {
    ShellApp app;
    // Inactive: the components exist without waking, as instances left behind would.
    engine::GameObject& holder = app.engine().CreateObject("holder");
    holder.SetActive(false);
    Service::order_num = 3;
    Service::order_num1 = 1;
    Service::order_num2 = 1;
    Service::noHost = true;
    // Filled with ones, since a vector left empty would pass the empty() check without any reset.
    GlobalValue::TheRecordNumber = std::vector<int32_t>(GlobalValue::kRecordSlots, 1);
    GlobalValue::LastChoujiangTime = LocalNow();
    GlobalValue::LastAutoOpenChoujiangTime = LocalNow();
    VibrationButton::vibrationEnabled = false;
    VibrationButton::instance = &holder.AddComponent<VibrationButton>();
    ButtonEffect::Instance = &holder.AddComponent<ButtonEffect>();
    RandomName1::instance = &holder.AddComponent<RandomName1>();
    // The hook answers true, so the false from Run after the reset shows that this registration no
    // longer answers.
    GameHooks::Register(GameHook::DashCoins, [] { return true; });

    ResetShellState();

    EXPECT_EQ(Service::order_num, Service::kNoOrder);
    EXPECT_EQ(Service::order_num1, Service::kNoOrder);
    EXPECT_EQ(Service::order_num2, Service::kNoOrder);
    EXPECT_FALSE(Service::noHost);
    EXPECT_TRUE(GlobalValue::TheRecordNumber.empty());
    EXPECT_EQ(GlobalValue::LastChoujiangTime, LocalDateTime{});
    EXPECT_EQ(GlobalValue::LastAutoOpenChoujiangTime, LocalDateTime{});
    EXPECT_TRUE(VibrationButton::vibrationEnabled);
    EXPECT_FALSE(VibrationButton::instance);
    EXPECT_FALSE(ButtonEffect::Instance);
    EXPECT_FALSE(RandomName1::instance);
    EXPECT_FALSE(GameHooks::Run(GameHook::DashCoins));
    EXPECT_NE(holder.GetComponent<VibrationButton>(), nullptr);  // forgotten, not destroyed
}

// The inner scope destroys the first app before the second is built, so the values it changed
// survive only in the statics. The checks come straight after construction, before the test loads
// a scene or runs a frame.
TEST(ShellState, EveryHeadlessRunStartsFromTheDefaultsWhateverTheRunBeforeLeft) {
    {
        ShellApp first;
        Service::order_num1 = 7;
        VibrationButton::vibrationEnabled = false;
    }
    ShellApp second;
    EXPECT_EQ(Service::order_num1, Service::kNoOrder);
    EXPECT_TRUE(VibrationButton::vibrationEnabled);
}
