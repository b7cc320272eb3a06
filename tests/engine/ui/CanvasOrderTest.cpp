// Which canvases the UI walk visits and in what order, as canvases come and go: the order
// decides which button is on top and takes the click.
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/UiTree.h"

#include <functional>

using namespace engine;

namespace {

constexpr Vector2 kCentre{540, 960};

// The root canvases as found by looking at every object: the walk must visit exactly these.
std::vector<Canvas*> ScannedRoots(const Engine& engine) {
    std::vector<Canvas*> out;
    // The second condition counts an object once even if it holds several canvases: only the one
    // GetComponent returns is taken.
    for (Canvas* c : engine.FindObjectsOfType<Canvas>())
        if (c->isRootCanvas() && c->gameObject().GetComponent<Canvas>() == c) out.push_back(c);
    return out;
}

// The engine's own list of root canvases, which is held against the scan above.
std::vector<Canvas*> ListedRoots(const Engine& engine) {
    std::vector<Canvas*> out;
    detail::CollectRootCanvases(engine, out);
    return out;
}

// The root canvases the UI walk draws, bottom first.
std::string Drawn(const Engine& engine) {
    std::string out;
    VisitUi(engine, [&](GameObject& o, const std::optional<Rect>&) {
        // The walk also passes the objects inside a canvas, so anything that does not carry a root
        // canvas is skipped. A nested canvas therefore leaves no name of its own.
        const Canvas* c = o.GetComponent<Canvas>();
        if (!c || !c->isRootCanvas()) return;
        out += (out.empty() ? "" : " ") + o.name();
    });
    return out;
}

struct Step {
    const char* what;
    std::function<void()> act;
    // What is expected after act has run: the canvas names from bottom to top in one test, the
    // name of the clicked button in the other.
    const char* drawn;
};

class CanvasOrderTest : public UiTest {
protected:
    // Steps build on each other, each acting on the state the last one left, so they cannot be
    // reordered or dropped alone. The two lists are compared element by element, which means their
    // order has to agree as well as their contents.
    void Play(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            s.act();
            EXPECT_EQ(Drawn(engine), s.drawn) << s.what;
            EXPECT_EQ(ListedRoots(engine), ScannedRoots(engine)) << s.what;
        }
    }
};

}  // namespace

TEST_F(CanvasOrderTest, CanvasesKeepTheirCreationOrderAsTheyComeAndGo) {
    GameObject& old = engine.CreateObject("Old");  // gets its canvas late
    Canvas& a = Canvas::Create(engine.activeScene(), "A");
    Canvas::Create(engine.activeScene(), "Top", 5);
    Canvas& b = Canvas::Create(engine.activeScene(), "B");
    // Filled in by a later step. The lambdas capture the pointer by reference, so the steps that
    // use it must come after the one that sets it.
    Canvas* nested = nullptr;
    // Registered now but built only when the last step loads it. Under has order -1 and goes to
    // the bottom although it is made second; B and Late both have order 0, so the older B is drawn
    // first.
    engine.RegisterScene("Next", [](Scene& s) {
        Canvas::Create(s, "Late");
        Canvas::Create(s, "Under", -1);
    });
    // The sorting order decides first and the object's age breaks ties: Canvas, A and B share
    // order 0 and keep their creation order below Top at 5. Raising A to 9 lifts it over Top, and
    // going back to 0 returns it to its old place before B.
    Play({
        {"made", [] {}, "Canvas A B Top"},
        {"a disabled canvas", [&] { a.setEnabled(false); }, "Canvas B Top"},
        {"re-enabled, in its old place", [&] { a.setEnabled(true); }, "Canvas A B Top"},
        {"its object deactivated", [&] { a.gameObject().SetActive(false); }, "Canvas B Top"},
        {"reactivated", [&] { a.gameObject().SetActive(true); }, "Canvas A B Top"},
        {"a higher sorting order", [&] { a.sortingOrder = 9; }, "Canvas B Top A"},
        {"back to 0", [&] { a.sortingOrder = 0; }, "Canvas A B Top"},
        {"a canvas added to an older object goes by the object's age",
         [&] { old.AddComponent<Canvas>(); }, "Canvas Old A B Top"},
        {"a new canvas", [&] { nested = &Canvas::Create(engine.activeScene(), "Nested"); },
         "Canvas Old A B Nested Top"},
        {"moved under another canvas, it is drawn with that one",
         [&] { nested->transform().SetParent(&b.transform()); }, "Canvas Old A B Top"},
        {"a root again", [&] { nested->transform().SetParent(nullptr); },
         "Canvas Old A B Nested Top"},
        {"Destroy waits for the frame's end", [&] { engine.Destroy(a.gameObject()); },
         "Canvas Old A B Nested Top"},
        {"the frame ended", [&] { Frame(); }, "Canvas Old B Nested Top"},
        {"DestroyImmediate", [&] { engine.DestroyImmediate(old); }, "Canvas B Nested Top"},
        {"persistent, in the same place", [&] { engine.DontDestroyOnLoad(b.gameObject()); },
         "Canvas B Nested Top"},
        {"the next scene: the persistent canvas is older than the new ones",
         [&] { engine.LoadSceneNow("Next"); }, "Under B Late"},
    });
}

TEST_F(CanvasOrderTest, TheClickGoesToTheButtonOnTop) {
    std::vector<std::string> clicks;
    // All the buttons are placed at the same point, so only the order of their canvases decides
    // which one gets the tap. The name is captured by value because the parameter is gone by the
    // time a click arrives.
    auto button = [&](Canvas& on, const std::string& name) {
        Box(on.gameObject(), name, kCentre)
            .AddComponent<Button>()
            .onClick.AddListener([&clicks, name] { clicks.push_back(name); });
    };
    Canvas& back = Canvas::Create(engine.activeScene(), "Back", -1);
    Canvas& popup = Canvas::Create(engine.activeScene(), "Popup");
    button(canvas, "OnMain");
    button(back, "OnBack");
    button(popup, "OnPopup");
    engine.RegisterScene("Next", [&](Scene& s) { button(Canvas::Create(s, "Fresh"), "OnFresh"); });
    // Each step's `drawn` is the button a tap at the centre clicks.
    const std::vector<Step> steps = {
        {"made", [] {}, "OnPopup"},
        {"the top canvas disabled", [&] { popup.setEnabled(false); }, "OnMain"},
        {"re-enabled", [&] { popup.setEnabled(true); }, "OnPopup"},
        {"destroyed (at the frame's end)",
         [&] {
             // Destroy takes effect at the end of the frame, so the frame has to run before the
             // tap; until then the popup would still be on top.
             engine.Destroy(popup.gameObject());
             Frame();
         },
         "OnMain"},
        {"the next one deactivated", [&] { canvas.gameObject().SetActive(false); }, "OnBack"},
        {"reactivated", [&] { canvas.gameObject().SetActive(true); }, "OnMain"},
        {"kept across a load, under the new scene's canvas",
         [&] {
             // The kept canvas and the new scene's canvas both have order 0, and the kept one is
             // older, so it lies underneath and the tap goes to OnFresh.
             engine.DontDestroyOnLoad(canvas.gameObject());
             engine.LoadSceneNow("Next");
         },
         "OnFresh"},
        {"the new canvas sorted below",
         [&] { engine.Find("Fresh")->GetComponent<Canvas>()->sortingOrder = -5; }, "OnMain"},
    };
    for (const Step& s : steps) {
        s.act();
        // Cleared after the step and just before the tap, so the list holds this tap alone.
        // Comparing it with a single name also fails if a button underneath was clicked too.
        clicks.clear();
        Tap(kCentre);
        EXPECT_EQ(clicks, std::vector<std::string>{s.drawn}) << s.what;
    }
}

TEST_F(CanvasOrderTest, AnEngineVisitsOnlyItsOwnCanvases) {
    // A second engine alive beside the fixture's: a canvas list shared between engines would show
    // both names in each result.
    Engine other;
    Canvas::Create(other.activeScene(), "Elsewhere");
    EXPECT_EQ(Drawn(engine), "Canvas");
    EXPECT_EQ(Drawn(other), "Elsewhere");
}
