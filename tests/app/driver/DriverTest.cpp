// Driver::Answer: one JSON line in, one JSON line out, over a small scene — a canvas with two
// buttons of one action (the later one on top), a hidden panel with a text, and a persistent
// object — so each command's answer can be told exactly.
#include "app/Driver.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

using nlohmann::json;

namespace {

// One sixtieth of a second a frame, so a wait of 0.1 s takes 0.1 × 60 = 6 frames, the count the
// until test expects.
constexpr float kDt = 1.0f / 60;

// Counts the clicks of its button.
struct Clicks : engine::Component {
    int clicks = 0;
};

// Adds a 200 × 200 button under `parent` with its own Clicks beside it, so a test can tell which
// of two buttons sharing an action was pressed. Call order matters: a later sibling is listed, and
// counts as lying, above an earlier one.
engine::Button& MakeButton(engine::GameObject& parent, std::string name, engine::Vector2 at,
                           std::string action) {
    engine::GameObject& o = parent.CreateChild(std::move(name));
    auto& rect = engine::RectTransform::Of(o);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.setSizeDelta({200, 200});
    rect.setAnchoredPosition(at);
    o.AddComponent<engine::Image>();
    auto& clicks = o.AddComponent<Clicks>();
    auto& button = o.AddComponent<engine::Button>();
    button.action = std::move(action);
    // The listener keeps a Ref and tests it on each click instead of holding a plain reference, so
    // a click that comes when the component no longer exists counts nothing.
    engine::Ref<Clicks> ref(clicks);
    button.onClick.AddListener([ref] {
        if (ref) ++ref->clicks;
    });
    return button;
}

// Builds the scene whose names, paths and order the tests spell out. Low comes before High because
// the buttons command is expected to list them in that order and a press by action to pick High.
void BuildPanel(engine::Scene& scene) {
    engine::GameObject& canvas = engine::Canvas::Create(scene).gameObject();
    MakeButton(canvas, "Low", {300, 300}, "Go");
    MakeButton(canvas, "High", {700, 300}, "Go");
    engine::GameObject& hidden = canvas.CreateChild("Hidden");
    MakeButton(hidden, "Secret", {500, 900}, "Secret");
    hidden.CreateChild("Note").AddComponent<engine::Text>().setText("hello");
    // Only the parent is switched off. Note and Secret keep their own active flag, which is why
    // find answers active true but activeInHierarchy false for Note.
    hidden.SetActive(false);
    engine::GameObject& kept = scene.Create("Kept");
    scene.engine().DontDestroyOnLoad(kept);
}

// Gives each test its own runtime, with the Panel scene loaded and no frame run yet, so frame
// numbers in the answers count from 0. The member order matters: the driver is built from the
// runtime and the stream, so both must be declared before it.
struct DriverTest : ::testing::Test {
    // The options are filled in by a lambda called on the spot, since the runtime needs them
    // complete at construction and the scene must be registered before the constructor below loads
    // it by name.
    engine::Runtime runtime{[] {
        engine::RuntimeOptions o;
        o.engine.seed = 1;
        o.registerScenes = [](engine::Engine& e) { e.RegisterScene("Panel", BuildPanel); };
        return o;
    }()};
    // Receives what Run and Handle write. Answer returns its line to the caller and leaves this
    // stream alone, as the quit test shows by finding a single line here after several calls of
    // Ask.
    std::ostringstream written;
    arcade::Driver driver{runtime, kDt, written};

    DriverTest() { runtime.engine().LoadSceneNow("Panel"); }

    // Sends a command through its text form and parses the reply, so an answer that is not valid
    // JSON throws and fails the test.
    json Ask(const json& cmd) { return json::parse(driver.Answer(cmd.dump())); }
    // Takes the raw text, for lines that a json value could not express, such as broken JSON or a
    // number out of range.
    json AskLine(std::string_view line) { return json::parse(driver.Answer(line)); }
    // The path must name an object made by MakeButton, as both lookups are dereferenced directly.
    int ClicksOf(const char* path) {
        return runtime.engine().Find(path)->GetComponent<Clicks>()->clicks;
    }
};

}  // namespace

// Sends all the bad lines to one driver in turn, so a refusal that upset its state would show in
// the cases after it. Each expected text is only a part of the error, which leaves the rest of the
// wording free to change.
TEST_F(DriverTest, AMalformedLineIsAnsweredWithAnErrorAndTheRunGoesOn) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"not json", "malformed JSON"},
        {"[1,2]", "a command is a JSON object"},
        {"{}", "missing field \"cmd\""},
        {R"({"cmd":5})", "field \"cmd\" must be a string"},
        {R"({"cmd":"frames"})", "missing field \"n\""},
        {R"({"cmd":"frames","n":"x"})", "field \"n\" must be a number"},
        {R"({"cmd":"frames","n":-1})", "\"n\" must be between 0 and 10000000"},
        {R"({"cmd":"tap","x":1e39,"y":1})", "field \"x\" must be a finite float"},
        {R"({"cmd":"until","name":"Kept","within":1,"x":[2,1]})", "\"x\" must be [min, max]"},
        {R"({"cmd":"until","name":"Kept","within":1,"active":1})", "\"active\" must be true"},
        {R"({"cmd":"key","key":"hyperspace"})", "unknown key \"hyperspace\""},
        {R"({"cmd":"call","method":"x","args":[1.5]})", "32-bit whole numbers or texts"},
        {R"({"cmd":"set_pref","key":"Coin","int":99999999999})", "\"int\" must fit in 32 bits"},
        {R"({"cmd":"set_pref","key":"Coin"})", "set_pref needs \"int\", \"float\" or \"string\""},
        // Past 64 bits signed a number reads unsigned; it once wrapped to -1 and was taken.
        {R"({"cmd":"set_pref","key":"Coin","int":18446744073709551615})", "must fit in 32 bits"},
        {R"({"cmd":"call","method":"x","args":[18446744073709551615]})", "32-bit whole numbers"},
        {R"({"cmd":"frames","n":1e999})", "number overflow"},
        // A NUL in a text the error repeats used to end the error there.
        {R"({"cmd":"key","key":"a\u0000b"})", "unknown key \"a\\x00b\""},
        {R"({"cmd":"no\u0000pe"})", "unknown command \"no\\x00pe\""},
        {R"({"cmd":"press","action":"Go\u0000"})", "no active button calls \"Go\\x00\""},
        {R"({"cmd":"find","name":"\"\n"})", "no object named \"\\\"\\n\""},
        {R"({"cmd":"shot","path":"/dev/full"})", "cannot write the screenshot \"/dev/full\""},
    };
    for (const auto& c : cases) {
        const json a = AskLine(c.line);
        EXPECT_EQ(a["ok"], false) << c.line;
        // A missing error reads as an empty text here, so the case fails with its line and answer
        // printed instead of throwing.
        EXPECT_NE(a.value("error", "").find(c.error), std::string::npos)
            << c.line << " answered " << a.dump();
    }
    EXPECT_EQ(runtime.engine().time().frameCount, 0) << "a refused command runs no frame";
    // The same driver still works after the refusals: from frame 0, two frames end at frame 2.
    EXPECT_EQ(Ask({{"cmd", "frames"}, {"n", 2}}), (json{{"ok", true}, {"frame", 2}}));
}

TEST_F(DriverTest, AnUnknownCommandIsNamedInTheError) {
    EXPECT_EQ(Ask({{"cmd", "nope"}}), (json{{"ok", false}, {"error", "unknown command \"nope\""}}));
    // A mistyped command must not end the run the way quit does.
    EXPECT_FALSE(driver.quitRequested());
}

// The first 200 characters are kept, then an ellipsis inside the quotes, then the full length in
// bytes: 5000 here, not the length of the cut.
TEST_F(DriverTest, AnErrorRepeatsOnlyACutOfALongText) {
    const std::string name(5000, 'x');
    const std::string error = Ask({{"cmd", name}})["error"];
    EXPECT_EQ(error, "unknown command \"" + std::string(200, 'x') + "…\" (5000 bytes)");
}

// A line past the cap is read to its end but not kept: it is answered with an error and the
// next line is read as usual. One at the cap is still read (here: as malformed JSON).
TEST_F(DriverTest, ALinePastTheCapIsSkippedWithAnErrorAndTheNextIsRun) {
    const size_t cap = arcade::Driver::kMostLineBytes;
    // Four lines around the cap: cap + 1 spaces and an x make cap + 2 bytes, the second is exactly
    // cap, the third is three times the cap, and the last is a normal command that ends with the
    // stream instead of a newline.
    std::istringstream in(std::string(cap + 1, ' ') + "x\n" + std::string(cap, 'y') + "\n" +
                          std::string(3 * cap, '[') + "\n" + R"({"cmd":"frames","n":1})");
    driver.Run(in);
    std::istringstream answers(written.str());
    std::vector<json> lines;
    for (std::string line; std::getline(answers, line);) lines.push_back(json::parse(line));
    // Stops the test on a wrong count, since the lines are indexed below. A long line split into
    // pieces would give more than four answers.
    ASSERT_EQ(lines.size(), 4u) << written.str();
    const std::string tooLong = "a line longer than 1048576 bytes is skipped";
    EXPECT_EQ(lines[0], (json{{"ok", false}, {"error", tooLong}}));
    EXPECT_NE(lines[1]["error"].get<std::string>().find("malformed JSON"), std::string::npos);
    EXPECT_EQ(lines[2], (json{{"ok", false}, {"error", tooLong}}));
    // Frame 1 shows that the three refused lines ran no frame.
    EXPECT_EQ(lines[3], (json{{"ok", true}, {"frame", 1}}));
}

// At this step 100000 s would be 1,000,000,000 frames, a hundred times the cap. The fixture's own
// step would not do: 100000 × 60 is 6,000,000 frames, which is under it.
TEST_F(DriverTest, AWaitPastTheFrameCapIsRefusedBeforeAnyFrameRuns) {
    std::ostringstream out;
    // A second driver over the fixture's runtime, so the frame count checked at the end is the one
    // its waits would have advanced.
    arcade::Driver fine(runtime, 0.0001f, out);
    for (const char* line :
         {R"({"cmd":"seconds","s":100000})", R"({"cmd":"until","name":"Nope","within":100000})"}) {
        const json a = json::parse(fine.Answer(line));
        EXPECT_EQ(a["ok"], false) << line;
        EXPECT_NE(a.value("error", "").find("would run over 10000000 frames"), std::string::npos)
            << a.dump();
    }
    EXPECT_EQ(runtime.engine().time().frameCount, 0);
}

// Low and High share the action Go, and the later one wins. A press costs two frames, one with the
// pointer down and one with it up, so the first ends at frame 2.
TEST_F(DriverTest, PressByActionTapsTheTopMostButtonDownOneFrameUpTheNext) {
    EXPECT_EQ(Ask({{"cmd", "press"}, {"action", "Go"}}), (json{{"ok", true}, {"frame", 2}}));
    EXPECT_EQ(ClicksOf("Canvas/High"), 1);
    EXPECT_EQ(ClicksOf("Canvas/Low"), 0);
    // The answer gives the running frame number, not the length of this press: 2 + 2 = 4. A path
    // picks its button exactly, even one that a press by action passes over.
    EXPECT_EQ(Ask({{"cmd", "press"}, {"path", "Canvas/Low"}})["frame"], 4);
    EXPECT_EQ(ClicksOf("Canvas/Low"), 1);
}

// The three refusals differ: an action is looked for among active buttons only, a path does find
// the hidden button but refuses it by name, and Note exists without being a button. None of them
// may cost a frame.
TEST_F(DriverTest, AHiddenOrMissingButtonIsNotPressed) {
    const struct {
        json cmd;
        const char* error;
    } cases[] = {
        {{{"cmd", "press"}, {"action", "Secret"}}, "no active button calls \"Secret\""},
        {{{"cmd", "press"}, {"path", "Canvas/Hidden/Secret"}},
         "the button \"Canvas/Hidden/Secret\" is not shown"},
        {{{"cmd", "press"}, {"path", "Canvas/Hidden/Note"}}, "no button at \"Canvas/Hidden/Note\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ask(c.cmd), (json{{"ok", false}, {"error", c.error}})) << c.cmd.dump();
    EXPECT_EQ(runtime.engine().time().frameCount, 0);
}

TEST_F(DriverTest, ButtonsListsTheShownOnesInDrawingOrder) {
    const json buttons = Ask({{"cmd", "buttons"}})["buttons"];
    // Secret is left out because its parent is off. The count is asserted first, as the entries
    // are indexed next.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]["path"], "Canvas/Low");
    EXPECT_EQ(buttons[1]["path"], "Canvas/High");
    EXPECT_EQ(buttons[1]["action"], "Go");
    EXPECT_EQ(buttons[1]["interactable"], true);
}

TEST_F(DriverTest, FindSeesInactiveAndPersistentObjectsByPathOrName) {
    const json byPath = Ask({{"cmd", "find"}, {"path", "Canvas/Hidden/Note"}});
    EXPECT_EQ(byPath["ok"], true);
    EXPECT_EQ(byPath["active"], true);
    EXPECT_EQ(byPath["activeInHierarchy"], false);
    EXPECT_EQ(byPath["text"], "hello");
    EXPECT_EQ(Ask({{"cmd", "find"}, {"name", "Note"}})["path"], "Canvas/Hidden/Note");
    // A leading slash is accepted in the question and dropped from the path in the answer.
    EXPECT_EQ(Ask({{"cmd", "find"}, {"path", "/Kept"}})["path"], "Kept");
    EXPECT_EQ(Ask({{"cmd", "find"}, {"path", "No/Such"}}),
              (json{{"ok", false}, {"error", "no object at \"No/Such\""}}));
}

TEST_F(DriverTest, HostCallsArePassedOnAndRecordedAndMessagesQueued) {
    EXPECT_EQ(Ask({{"cmd", "call"}, {"method", "SDKPay"}, {"args", {1, 3}}})["ok"], true);
    // json::array keeps the outer level a list of one object, where plain braces could be read as
    // another shape.
    EXPECT_EQ(Ask({{"cmd", "calls"}})["calls"],
              (json::array({{{"method", "SDKPay"}, {"args", {1, 3}}}})));
    // Reading the calls also empties the record, so a second question gets an empty list and a
    // script sees each call once.
    EXPECT_EQ(Ask({{"cmd", "calls"}})["calls"], json::array());
    EXPECT_EQ(Ask({{"cmd", "host"}, {"message", "GetPayCallback"}, {"arg", "true"}})["ok"], true);
    // The answer comes back while the message is still waiting in the queue.
    EXPECT_FALSE(runtime.hostQueue().empty());
}

TEST_F(DriverTest, SetPrefThenPrefsAndQuitEndsTheRun) {
    EXPECT_EQ(Ask({{"cmd", "set_pref"}, {"key", "Coin"}, {"int", 200}})["ok"], true);
    EXPECT_EQ(Ask({{"cmd", "set_pref"}, {"key", "Name"}, {"string", "小明"}})["ok"], true);
    EXPECT_EQ(Ask({{"cmd", "prefs"}})["prefs"], (json{{"Coin", 200}, {"Name", "小明"}}));
    // Handle returns false to tell its caller to stop, and writes the answer to the stream, which
    // is the one line checked below.
    EXPECT_FALSE(driver.Handle(R"({"cmd":"quit"})"));
    EXPECT_TRUE(driver.quitRequested());
    EXPECT_EQ(written.str(), "{\"ok\":true}\n");
}

// These settings are static and not part of the runtime, so a value left behind would reach later
// tests in the same process. The test values, 0.5 and -4.5, are exact in binary, so comparing with
// == is sound.
TEST_F(DriverTest, GlobalsReportWhatOutlivesScenes) {
    const engine::Vector2 gravity = engine::Physics2D::gravity();
    engine::Physics2D::setGravity({0, -4.5f});
    engine::Time::setTimeScale(0);
    engine::AudioListener::setVolume(0.5f);
    engine::Input::multiTouchEnabled = false;
    const json a = Ask({{"cmd", "globals"}});
    // Put back before the checks, once the answer holds the values.
    engine::Physics2D::setGravity(gravity);
    engine::AudioListener::setVolume(1);
    engine::Input::multiTouchEnabled = true;
    EXPECT_EQ(a["timeScale"], 0.0);
    EXPECT_EQ(a["gravity2d"], (json{0.0, -4.5}));
    EXPECT_EQ(a["listenerVolume"], 0.5);
    EXPECT_EQ(a["multiTouch"], false);
}

// The first condition already holds, so the wait ends at frame 0. The second can't come true: it
// runs its 0.1 s, 6 frames, and answers false, with those frames spent all the same.
TEST_F(DriverTest, UntilRunsFramesTillTheObjectMeetsTheCondition) {
    json a = Ask({{"cmd", "until"}, {"path", "Canvas/Hidden"}, {"active", false}, {"within", 1}});
    EXPECT_EQ(a["ok"], true);
    EXPECT_EQ(a["frame"], 0);
    a = Ask({{"cmd", "until"}, {"path", "Canvas/Hidden"}, {"active", true}, {"within", 0.1}});
    EXPECT_EQ(a["ok"], false);
    EXPECT_EQ(runtime.engine().time().frameCount, 6) << "the frames of the wait have run";
}

// Compares the command names in the document's table with the ones the driver lists. Both are
// sets, so order and repeats don't matter, but a name missing on either side fails.
TEST(DriverDoc, EveryCommandIsDocumentedAndEveryDocumentedCommandExists) {
    std::ifstream doc(DRIVER_DOC);
    ASSERT_TRUE(doc) << DRIVER_DOC;
    std::set<std::string> documented;
    const std::string_view key = R"("cmd":")";
    for (std::string line; std::getline(doc, line);) {
        if (line.rfind("| `{", 0) != 0) continue;  // the rows of the commands table
        // Keeps the first cell only, so a command quoted in a later column is not taken as
        // documented. The bar that opens the row has no space before it and so does not match.
        const std::string first = line.substr(0, line.find(" | "));
        // A cell may hold several commands. In "cmd":"tap" the key is 7 characters long, so the
        // name starts at 7 and ends at the quote at 10; the next search goes on from the name.
        for (size_t at = first.find(key); at != std::string::npos; at = first.find(key, at)) {
            at += key.size();
            documented.insert(first.substr(at, first.find('"', at) - at));
        }
    }
    std::set<std::string> known;
    for (std::string_view name : arcade::Driver::CommandNames()) known.emplace(name);
    EXPECT_EQ(documented, known);
}
