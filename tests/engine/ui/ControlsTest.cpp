/*
 * Drives toggles, a toggle group, an input field and sliders through queued input and direct
 * setters, then checks their state and what the listeners were told. Queued events take effect
 * only when frames run, so a check has to follow Frame, Tap, Type or Press. InputFieldTest builds
 * one field and gathers its finished edits in ended.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {
constexpr Vector2 kField{540, 1200};
constexpr Vector2 kElsewhere{540, 200};
}  // namespace

TEST_F(UiTest, AToggleFlipsOnClickAndReportsOnlyChanges) {
    GameObject& o = Box("Sound", {540, 960});
    Toggle& toggle = o.AddComponent<Toggle>();
    // The check is a child drawn over the toggle, so its image takes the hit and the click reaches
    // the Toggle on the parent.
    GameObject& check = Box(o, "Check", {540, 960});
    toggle.graphic = check.GetComponent<Image>();
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    Tap({540, 960});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.GetComponent<Image>()->enabled());
    toggle.setIsOn(true);  // no change, no call
    // The silent setter updates the graphic but calls no listener, so seen gets one true from the
    // tap and one from the setIsOn(true) below, with no false between.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.GetComponent<Image>()->enabled());
    toggle.setIsOn(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));

    toggle.onValueChanged.RemoveAllListeners();
    Tap({540, 960});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(UiTest, AToggleGroupKeepsOneOn) {
    ToggleGroup& group = engine.CreateObject("Group").AddComponent<ToggleGroup>();
    Toggle& a = Box("A", {300, 960}).AddComponent<Toggle>();
    Toggle& b = Box("B", {800, 960}).AddComponent<Toggle>();
    a.setGroup(&group);
    b.setGroup(&group);
    std::vector<bool> aSeen;
    // Added after both toggles have joined the group, so aSeen holds just a's switch on and the
    // switch off caused by tapping b.
    a.onValueChanged.AddListener([&](bool on) { aSeen.push_back(on); });
    a.setIsOn(true);
    Tap({800, 960});
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    EXPECT_EQ(aSeen, (std::vector<bool>{true, false}));
    Tap({800, 960});  // the only one on stays on
    EXPECT_TRUE(b.isOn());
    group.allowSwitchOff = true;
    Tap({800, 960});
    EXPECT_FALSE(group.AnyTogglesOn());
}

// The field has one Text for the typed content and one for the placeholder. Since ended grows with
// each end-edit call, comparing it checks how often an edit ended as well as its text.
class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        GameObject& o = Box("NameInput", kField, {600, 100});
        field = &o.AddComponent<InputField>();
        GameObject& shown = o.CreateChild("Text");
        field->textComponent = &shown.AddComponent<Text>();
        GameObject& hint = o.CreateChild("Placeholder");
        field->placeholder = &hint.AddComponent<Text>();
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        Box("Elsewhere", kElsewhere);
    }
    void Type(const std::string& text) {
        input.QueueText(text);
        Frame();
    }
    // Down and up are queued together but land in separate frames, hence two.
    void Press(KeyCode key) {
        input.QueueKeyDown(key);
        input.QueueKeyUp(key);
        Frame(2);
    }

    InputField* field = nullptr;
    std::vector<std::string> ended;
};

// Text sent before the tap is dropped, not kept until the field has focus. Backspace removes 学
// whole, three bytes in UTF-8, and does not end the edit.
TEST_F(InputFieldTest, TypedChineseAppendsAndBackspaceTakesOneCharacter) {
    Type("小明");
    EXPECT_EQ(field->text(), "");  // not focused yet
    Tap(kField);
    ASSERT_TRUE(field->isFocused());
    Type("小明");
    Type("同学");
    EXPECT_EQ(field->text(), "小明同学");
    EXPECT_EQ(field->textComponent->text(), "小明同学");
    EXPECT_FALSE(field->placeholder->enabled());
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "小明同");
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, KeysTypedFasterThanFramesArriveInTheirOrder) {
    // A quick typist's events all land in one frame: each Backspace takes its own frames, and
    // the text typed after them waits its turn instead of being cut by them.
    Tap(kField);
    input.QueueText("Bob");
    for (int i = 0; i < 3; ++i) {
        input.QueueKeyDown(KeyCode::Backspace);
        input.QueueKeyUp(KeyCode::Backspace);
    }
    input.QueueText("Zed");
    input.QueueKeyDown(KeyCode::Return);
    input.QueueKeyUp(KeyCode::Return);
    // Ten events are queued, two texts and four key pairs, so twelve frames suffice even at one
    // event a frame.
    Frame(12);
    EXPECT_EQ(ended, (std::vector<std::string>{"Zed"}));
}

TEST_F(InputFieldTest, ReturnEndsTheEditWithTheText) {
    Tap(kField);
    Type("小明");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"小明"}));
    Type("x");  // no longer focused
    EXPECT_EQ(field->text(), "小明");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
    Tap(kField);
    Type("ab");
    // The down alone ends the edit; the release is queued only after the checks.
    input.QueuePointerDown(kElsewhere);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ab"}));
    input.QueuePointerUp(kElsewhere);
    Frame();
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCodePoints) {
    // 小明同学 is four code points but twelve bytes in UTF-8, and a limit of 3 keeps three whole
    // characters. The limit also cuts what setText is given.
    field->setCharacterLimit(3);
    field->ActivateInputField();
    Type("小明同学");
    EXPECT_EQ(field->text(), "小明同");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "小明");
    field->setText("abcdef");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(UiTest, ASliderClampsAndRoundsItsValue) {
    Slider& s = Box("Volume", {540, 960}, {400, 40}).AddComponent<Slider>();
    s.setMaxValue(10);
    std::vector<float> seen;
    s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The case with 2.5 must stay last: it is the value that setWholeNumbers rounds to 3 below.
    const std::vector<std::pair<float, float>> cases = {{-5, 0}, {15, 10}, {2.5f, 2.5f}};
    for (auto [in, out] : cases) {
        s.setValue(in);
        EXPECT_FLOAT_EQ(s.value(), out) << in;
    }
    s.setWholeNumbers(true);  // halves round away from zero
    EXPECT_EQ(s.value(), 3);
    s.setValue(3.6f);
    EXPECT_EQ(s.value(), 4);
    s.setMaxValue(3);  // a lower bound pulls the value in
    EXPECT_EQ(s.value(), 3);
    s.setValue(3);
    EXPECT_EQ(seen.back(), 3);
    const size_t calls = seen.size();
    s.setValue(3);
    EXPECT_EQ(seen.size(), calls);
    log::Capture capture;
    // A NaN is turned away with a logged message, and the old value stays.
    s.setValue(NAN);
    EXPECT_EQ(s.value(), 3);
    EXPECT_TRUE(capture.Contains("not a number"));
}

TEST_F(UiTest, ASliderFollowsAPressAndADragAcrossItsRect) {
    // x 340..740: every 40 pixels is a tenth.
    GameObject& o = Box("Volume", {540, 960}, {400, 40});
    Slider& s = o.AddComponent<Slider>();
    RectTransform& fill = RectTransform::Of(o.CreateChild("Fill"));
    // With a zero sizeDelta the fill's width is just its share of the slider: 0.25 of 400 pixels
    // is 100.
    fill.setSizeDelta({0, 0});
    s.fillRect = &fill;
    input.QueuePointerDown({440, 960});
    Frame();
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    EXPECT_FLOAT_EQ(fill.ScreenRect().width, 100);
    input.QueuePointerMove({900, 960});  // past the end
    Frame();
    EXPECT_FLOAT_EQ(s.value(), 1);
    // The move is queued before the release, so the drag ends at (360 - 340) / 400 = 0.05.
    input.QueuePointerMove({360, 960});
    input.QueuePointerUp({360, 960});
    Frame(2);
    EXPECT_FLOAT_EQ(s.value(), 0.05f);
}
