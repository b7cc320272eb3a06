/*
 * Checks how SDL's events reach the game through the window. Each window test queues events, calls
 * Step() to handle them and run a frame, and then reads the input state, the window or the log.
 * Went-down and went-up states last for a single frame, so the number of steps between an event
 * and its check matters. Step() returns false once the window is closed. The key table is tested
 * by itself, without a window.
 */
#include "WindowFixture.h"

#include "engine/core/Log.h"
#include "engine/sdl/Events.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

TEST_F(WindowTest, TheLeftButtonIsThePrimaryTouchInCanvasPixelsFromTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    ASSERT_TRUE(Step());
    EXPECT_TRUE(input().primaryWentDown());
    EXPECT_EQ(input().primaryId(), 0);
    // The window is half the canvas's size and SDL counts y from the top: (100, 200) doubles to
    // (200, 400), and 400 from the top is 1520 from the bottom.
    EXPECT_EQ(input().primaryPosition(), Vector2(200, 1920 - 400));

    Mouse(SDL_MOUSEMOTION, 150, 300);
    Step();
    EXPECT_TRUE(input().primaryHeld());
    EXPECT_EQ(input().primaryPosition(), Vector2(300, 1920 - 600));

    Mouse(SDL_MOUSEBUTTONUP, 150, 300);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);  // only the left button touches
    Step();
    EXPECT_TRUE(input().primaryWentUp());
    // A released pointer stays for the frame that reports its release and is gone after the next
    // step. The empty list also shows that the right button made no pointer of its own.
    Step();
    EXPECT_TRUE(input().pointers().empty());
}

TEST_F(WindowTest, TheWheelScrollsAwayFromTheUserWhicheverWayTheSystemTurnsIt) {
    for (Uint32 direction : {SDL_MOUSEWHEEL_NORMAL, SDL_MOUSEWHEEL_FLIPPED}) {
        SDL_Event e{};
        e.wheel.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = window->sdlWindowId();
        e.wheel.direction = direction;
        // SDL negates the amounts when it reports a flipped wheel, so the flipped event carries
        // -1.5 and must come out as the same 1.5.
        const float sign = direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        e.wheel.preciseY = sign * 1.5f;
        // The whole-step count is 1 where the precise one is 1.5, so the expected value shows that
        // the precise one is used.
        e.wheel.y = static_cast<Sint32>(sign);
        Push(e);
        Step();
        EXPECT_EQ(input().scrollDelta(), Vector2(0, 1.5f)) << direction;
    }
}

TEST_F(WindowTest, TouchesAreFingersFromOneAndSdlsMouseCopiesOfThemAreIgnored) {
    // A finger a quarter across and a quarter up: SDL measures touches from the top, 0..1.
    Finger(SDL_FINGERDOWN, 42, 0.25f, 0.75f);
    // SDL's mouse copy of the first finger, at the same spot: 135 of 540 across and 720 of 960
    // down. Taken as a real press it would add a third pointer.
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 43, 0.5f, 0.5f);
    Step();
    ASSERT_EQ(input().pointers().size(), 2u);
    EXPECT_EQ(input().pointers()[0].fingerId, 1);
    // A quarter of 1080 is 270; 0.75 from the top leaves a quarter of 1920 from the bottom, 480.
    EXPECT_EQ(input().pointers()[0].position, Vector2(270, 480));
    EXPECT_EQ(input().pointers()[1].fingerId, 2);
    EXPECT_EQ(input().primaryId(), 1);  // the first finger down acts as the mouse

    Finger(SDL_FINGERMOTION, 43, 0.5f, 0.25f);
    // The lifted finger can still be found in this frame, marked as ended, and its number is free
    // again from the next one. Finger 43 keeps number 2 throughout.
    Finger(SDL_FINGERUP, 42, 0.25f, 0.75f);
    Step();
    EXPECT_EQ(input().FindPointer(2)->position, Vector2(540, 1440));
    EXPECT_TRUE(input().FindPointer(1)->ended);
    Finger(SDL_FINGERDOWN, 44, 0.1f, 0.1f);  // a new finger takes the lowest free number
    Step();
    // Stops the test before the next line would read through a null pointer.
    ASSERT_TRUE(input().FindPointer(1));
    EXPECT_TRUE(input().FindPointer(1)->began);
}

TEST_F(WindowTest, KeysGoDownOnceAndOnlyReleasesOfSeenPressesArrive) {
    log::Capture capture;
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYUP, SDLK_q);  // held before the window opened: its press was never seen
    Step();
    EXPECT_TRUE(input().KeyWentDown(KeyCode::Escape));
    // A repeat keeps the key held but is no new press.
    Key(SDL_KEYDOWN, SDLK_ESCAPE, 1);  // the system's auto-repeat
    Step();
    EXPECT_TRUE(input().KeyHeld(KeyCode::Escape));
    EXPECT_FALSE(input().KeyWentDown(KeyCode::Escape));
    Key(SDL_KEYUP, SDLK_ESCAPE);
    Step();
    EXPECT_TRUE(input().KeyWentUp(KeyCode::Escape));
    EXPECT_FALSE(input().KeyWentUp(KeyCode::Q));
    // No line may be logged for the stray release of Q. The message after << is evaluated only
    // when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
}

// Several SDL keys may share one code: the back key of a phone acts as Escape, and the keypad's
// Enter as Return. Keys without a code, such as the keypad's digits, give an empty optional.
TEST(KeyFromSdl, NamesTheKeysTheGamesUse) {
    const std::pair<SDL_Keycode, std::optional<KeyCode>> cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_CAPSLOCK, std::nullopt},
        {SDLK_F13, std::nullopt},
        {SDLK_KP_1, std::nullopt},
    };
    for (auto [sdl, key] : cases) EXPECT_EQ(KeyFromSdl(sdl), key) << SDL_GetKeyName(sdl);
}

TEST_F(WindowTest, TypedTextArrivesAsUtf8) {
    TypeText("小明");
    Step();
    // Two characters, but six bytes: each takes three in UTF-8.
    EXPECT_EQ(input().text(), "小明");
}

// Cancelled pointers stay in the list for one frame so that the game can see it. The releases that
// follow find no pointer; they must neither bring one back nor log anything.
TEST_F(WindowTest, LosingTheFocusCancelsThePressAndItsLaterReleaseIsDropped) {
    log::Capture capture;
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    Step();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Step();
    // Without this check an empty list would pass the loop below unnoticed.
    ASSERT_EQ(input().pointers().size(), 2u);
    for (const PointerState& p : input().pointers()) EXPECT_TRUE(p.canceled) << p.fingerId;
    Mouse(SDL_MOUSEBUTTONUP, 100, 100);
    Finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    Step();
    EXPECT_TRUE(input().pointers().empty());
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
}

TEST_F(WindowTest, AHostKeyRunsItsHandlerAndTheGameNeverSeesIt) {
    int opened = 0;
    window->OnKey(KeyCode::F1, [&] { ++opened; });
    Key(SDL_KEYDOWN, SDLK_F1);
    // The auto-repeat must not run the handler a second time, and the release is kept from the
    // game as the press was.
    Key(SDL_KEYDOWN, SDLK_F1, 1);
    Step();
    Key(SDL_KEYUP, SDLK_F1);
    Step();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(input().KeyWentUp(KeyCode::F1));

    window->OnKey(KeyCode::F1, {});  // given back to the game
    Key(SDL_KEYDOWN, SDLK_F1);
    Step();
    EXPECT_TRUE(input().KeyWentDown(KeyCode::F1));
    EXPECT_EQ(opened, 1);

    window->OnKey(KeyCode::F2, [] { throw std::runtime_error("broken panel"); });
    // The capture has to be in place before Step(), which runs the handler. Its exception ends up
    // in the log and the loop goes on.
    log::Capture capture;
    Key(SDL_KEYDOWN, SDLK_F2);
    EXPECT_TRUE(Step());
    EXPECT_TRUE(capture.Contains("broken panel"));
}

TEST_F(WindowTest, F11TogglesFullscreen) {
    Key(SDL_KEYDOWN, SDLK_F11);
    Step();
    EXPECT_TRUE(window->fullscreen());
    EXPECT_FALSE(input().KeyWentDown(KeyCode::F11));
    // The release makes the next key down a fresh press; both are handled in one step.
    Key(SDL_KEYUP, SDLK_F11);
    Key(SDL_KEYDOWN, SDLK_F11);
    Step();
    EXPECT_FALSE(window->fullscreen());
}

TEST_F(WindowTest, ClosingTheWindowEndsTheLoopBeforeAnotherFrame) {
    Step();
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(Step());
    EXPECT_TRUE(window->closed());
    // A closed window stays closed: stepping again returns false and runs no frame, so the count
    // stays at the one from the first step.
    EXPECT_FALSE(Step());
    EXPECT_EQ(runtime.engine().time().frameCount, 1u);
}

TEST_F(WindowTest, TextInputRunsExactlyWhileAFieldHasTheFocus) {
    Canvas& canvas = Canvas::Create(runtime.engine().activeScene());
    GameObject& box = canvas.gameObject().CreateChild("NameInput");
    auto& rt = box.AddComponent<RectTransform>();
    rt.setSizeDelta({600, 100});
    auto& field = box.AddComponent<InputField>();
    field.textComponent = &box.CreateChild("Text").AddComponent<Text>();
    // A field that merely exists does not start text input; it takes the focus to do that.
    Step();
    EXPECT_FALSE(SDL_IsTextInputActive());

    field.ActivateInputField();
    // The focus is passed on to SDL during a step, so each change of focus needs one before SDL's
    // state is checked.
    Step();
    EXPECT_TRUE(SDL_IsTextInputActive());
    TypeText("小明");
    Step();
    EXPECT_EQ(field.text(), "小明");

    runtime.events().SetSelectedGameObject(nullptr);  // a press elsewhere
    Step();
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
}
