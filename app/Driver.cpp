#include "app/Driver.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Automation.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iostream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace arcade {

using nlohmann::json;

// One run of the protocol: the automation the commands go through, and the offscreen drawer
// for screenshots and shares. The drawer is made first: it installs the real font's text
// measurer, so layouts that follow text sizes are the same before and after the first shot.
class DriverSession {
public:
    DriverSession(engine::Runtime& runtime, float dt) : automation(runtime, dt) {
        automation.SetAfterFrame([this] { offscreen.RenderForShares(automation.engine()); });
    }

    engine::Offscreen offscreen;
    engine::Automation automation;
    bool quit = false;
};

namespace {

// A command that cannot be carried out; its message becomes the answer's "error".
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

json Vec(const engine::Vector3& v) {
    return json::array({v.x, v.y, v.z});
}
json Col(const engine::Color& c) {
    return json::array({c.r, c.g, c.b, c.a});
}

const json& Field(const json& cmd, const char* name) {
    auto it = cmd.find(name);
    if (it == cmd.end()) throw CommandError(std::string("missing field \"") + name + "\"");
    return *it;
}

// The most frames one command may run.
constexpr int kMostFrames = 10'000'000;

float Number(const json& cmd, const char* name) {
    const json& v = Field(cmd, name);
    if (!v.is_number()) throw CommandError(std::string("field \"") + name + "\" must be a number");
    double d = v.get<double>();
    // Beyond a float's range the conversion itself would be undefined.
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max())
        throw CommandError(std::string("field \"") + name + "\" must be a finite float");
    return static_cast<float>(d);
}

// An outside text as an error message repeats it: escaped and cut (engine::log::Excerpt), so a
// NUL does not end the message early and a megabyte of name is not sent back whole.
std::string Quoted(std::string_view text) {
    return engine::log::Excerpt(text);
}

// A whole number field that fits in 32 bits. A number past 64 bits signed is read unsigned by
// the parser; it is checked as such rather than wrapped into range.
std::optional<int32_t> Int32(const json& v) {
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                   ? std::optional<int32_t>(static_cast<int32_t>(v.get<uint64_t>()))
                   : std::nullopt;
    if (!v.is_number_integer()) return std::nullopt;
    const int64_t i = v.get<int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(i);
}

std::string Text(const json& cmd, const char* name) {
    const json& v = Field(cmd, name);
    if (!v.is_string()) throw CommandError(std::string("field \"") + name + "\" must be a string");
    return v.get<std::string>();
}

// Canvas points (origin top-left) to screen pixels (origin bottom-left).
engine::Vector2 ToScreen(const json& cmd) {
    float x = Number(cmd, "x"), y = Number(cmd, "y");
    return {x, static_cast<float>(engine::Screen::height()) - y};
}

// The words on a button: its first text, inactive parts excluded.
std::string Label(const engine::Button& b) {
    const engine::Text* t = b.gameObject().GetComponentInChildren<engine::Text>();
    return t ? t->text() : std::string();
}

std::string PathOf(const engine::GameObject& o) {
    return o.transform().Path();
}

// The object a command names by "path" or "name"; null when absent.
engine::GameObject* Target(const engine::Automation& a, const json& cmd) {
    if (cmd.contains("path")) return a.FindByPath(Text(cmd, "path"));
    return a.FindByName(Text(cmd, "name"));
}

// How an answer names that object: at "A/B" or named "B".
std::string TargetName(const json& cmd) {
    if (cmd.contains("path")) return "at " + Quoted(Text(cmd, "path"));
    return "named " + Quoted(Text(cmd, "name"));
}

// The frames of the session's step that cover `seconds` (a field of the command, checked by
// the caller), refused past the cap of "frames" so a long wait at a small step cannot hold a
// run for hours.
int FramesFor(const DriverSession& s, float seconds, const char* field) {
    const int n = s.automation.FramesFor(seconds);
    if (n > kMostFrames)
        throw CommandError(std::string("\"") + field + "\" at this --dt would run over " +
                           std::to_string(kMostFrames) + " frames");
    return n;
}

json Describe(engine::GameObject& o) {
    json r;
    r["path"] = PathOf(o);
    r["active"] = o.activeSelf();
    r["activeInHierarchy"] = o.activeInHierarchy();
    r["tag"] = o.tag();
    r["position"] = Vec(o.transform().position());
    r["scale"] = Vec(o.transform().localScale());
    if (auto* t = o.GetComponent<engine::Text>()) r["text"] = t->text();
    if (auto* g = o.GetComponent<engine::Graphic>())
        r["color"] = Col(g->color);
    else if (auto* s = o.GetComponent<engine::SpriteRenderer>())
        r["color"] = Col(s->color());
    return r;
}

json FrameCount(DriverSession& s) {
    return {{"frame", s.automation.engine().time().frameCount}};
}

// The [min, max] ranges an `until` asks of the position's x, y and z (absent: any value).
struct PositionRanges {
    std::optional<std::pair<float, float>> axis[3];

    static PositionRanges Of(const json& cmd) {
        PositionRanges r;
        const char* names[] = {"x", "y", "z"};
        for (int i = 0; i < 3; ++i) {
            auto it = cmd.find(names[i]);
            if (it == cmd.end()) continue;
            const std::string bad =
                std::string("\"") + names[i] + "\" must be [min, max] of finite numbers";
            if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
                !(*it)[1].is_number())
                throw CommandError(bad);
            const double lo = (*it)[0].get<double>(), hi = (*it)[1].get<double>();
            if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi) throw CommandError(bad);
            r.axis[i] = std::pair{static_cast<float>(lo), static_cast<float>(hi)};
        }
        return r;
    }
    bool Hold(const engine::Vector3& p) const {
        for (int i = 0; i < 3; ++i)
            if (axis[i] && (p[i] < axis[i]->first || p[i] > axis[i]->second)) return false;
        return true;
    }
};

// ---- the commands (docs/driver.md has a line for each, in this order)

json Frames(DriverSession& s, const json& cmd) {
    float n = Number(cmd, "n");
    if (n < 0 || n > kMostFrames) throw CommandError("\"n\" must be between 0 and 10000000");
    s.automation.Frames(static_cast<int>(n));
    return FrameCount(s);
}

json Seconds(DriverSession& s, const json& cmd) {
    float seconds = Number(cmd, "s");
    if (seconds < 0 || seconds > 1e5) throw CommandError("\"s\" must be between 0 and 100000");
    s.automation.Frames(FramesFor(s, seconds, "s"));
    return FrameCount(s);
}

json Scene(DriverSession& s, const json&) {
    return {{"scene", s.automation.engine().activeSceneName()}};
}

json Tree(DriverSession& s, const json&) {
    json objects = json::array();
    for (engine::GameObject* o : s.automation.engine().AllObjects()) {
        json comps = json::array();
        for (auto& c : o->components())
            if (c.get() != &o->transform()) comps.push_back(c->TypeName());
        objects.push_back({{"path", PathOf(*o)},
                           {"active", o->activeSelf()},
                           {"tag", o->tag()},
                           {"components", comps}});
    }
    return {{"objects", objects}};
}

json Buttons(DriverSession& s, const json&) {
    json list = json::array();
    for (engine::Button* b : s.automation.Buttons())
        list.push_back({{"path", PathOf(b->gameObject())},
                        {"action", b->action},
                        {"text", Label(*b)},
                        {"interactable", b->IsInteractable()}});
    return {{"buttons", list}};
}

json Press(DriverSession& s, const json& cmd) {
    if (cmd.contains("path"))
        s.automation.PressPath(Text(cmd, "path"));
    else
        s.automation.PressAction(Text(cmd, "action"));
    return FrameCount(s);
}

json Tap(DriverSession& s, const json& cmd) {
    s.automation.Tap(ToScreen(cmd));
    return FrameCount(s);
}

// One step of the primary pointer, then one frame.
template <void (engine::InputState::*Queue)(engine::Vector2, int)>
json Pointer(DriverSession& s, const json& cmd) {
    (s.automation.runtime().input().*Queue)(ToScreen(cmd), 0);
    s.automation.Frames(1);
    return FrameCount(s);
}

json Key(DriverSession& s, const json& cmd) {
    std::string name = Text(cmd, "key");
    auto key = engine::Automation::KeyByName(name);
    if (!key) throw CommandError("unknown key " + Quoted(name));
    s.automation.Key(*key);
    return FrameCount(s);
}

json TypeText(DriverSession& s, const json& cmd) {
    s.automation.Type(Text(cmd, "text"));
    return FrameCount(s);
}

json PostHost(DriverSession& s, const json& cmd) {
    s.automation.runtime().hostQueue().Post(Text(cmd, "message"),
                                            cmd.contains("arg") ? Text(cmd, "arg") : "");
    return json::object();
}

// A host call as a game would make it, so every host screen can be reached.
json CallHost(DriverSession&, const json& cmd) {
    std::vector<engine::HostArg> args;
    if (cmd.contains("args")) {
        const json& list = cmd["args"];
        if (!list.is_array()) throw CommandError("\"args\" must be a list");
        for (const json& a : list) {
            if (auto i = Int32(a))
                args.emplace_back(*i);
            else if (a.is_string())
                args.emplace_back(a.get<std::string>());
            else
                throw CommandError("host arguments are 32-bit whole numbers or texts");
        }
    }
    engine::Host::Call(Text(cmd, "method"), std::move(args));
    return json::object();
}

json Find(DriverSession& s, const json& cmd) {
    engine::GameObject* o = Target(s.automation, cmd);
    if (!o) throw CommandError("no object " + TargetName(cmd));
    return Describe(*o);
}

// Runs frames until the object is there and its position lies in the ranges, so a script can
// wait for a moving thing instead of counting frames.
json Until(DriverSession& s, const json& cmd) {
    const float within = Number(cmd, "within");
    if (within < 0 || within > 1e5)
        throw CommandError("\"within\" must be between 0 and 100000 seconds");
    const PositionRanges ranges = PositionRanges::Of(cmd);
    std::optional<bool> shown;
    if (cmd.contains("active")) {
        if (!cmd["active"].is_boolean()) throw CommandError("\"active\" must be true or false");
        shown = cmd["active"].get<bool>();
    }
    auto met = [&](engine::GameObject* o) {
        return o && ranges.Hold(o->transform().position()) &&
               (!shown || o->activeInHierarchy() == *shown);
    };
    const int most = FramesFor(s, within, "within");
    engine::GameObject* o = Target(s.automation, cmd);
    for (int i = 0; i < most && !met(o); ++i) {
        s.automation.Frames(1);
        o = Target(s.automation, cmd);
    }
    if (!met(o))
        throw CommandError("no object " + TargetName(cmd) + " met the condition within " +
                           cmd["within"].dump() + " s");
    json out = Describe(*o);
    out["frame"] = s.automation.engine().time().frameCount;
    return out;
}

json Texts(DriverSession& s, const json&) {
    json list = json::array();
    for (const engine::Text* t : engine::DrawnTexts(s.automation.engine()))
        list.push_back({{"path", PathOf(t->gameObject())}, {"text", t->text()}});
    return {{"texts", list}};
}

json Calls(DriverSession& s, const json&) {
    json list = json::array();
    for (const engine::HostCall& c : s.automation.runtime().TakeHostCalls()) {
        json args = json::array();
        for (const engine::HostArg& a : c.args) std::visit([&](auto& v) { args.push_back(v); }, a);
        list.push_back({{"method", c.method}, {"args", args}});
    }
    return {{"calls", list}};
}

json Prefs(DriverSession& s, const json&) {
    json all = json::object();
    for (auto& [key, value] : s.automation.runtime().prefs().All())
        std::visit([&](auto& v) { all[key] = v; }, value);
    return {{"prefs", all}};
}

// The values that live for the whole process rather than in a scene or the store: what a game
// leaves behind for the next scene shows here.
json Globals(DriverSession&, const json&) {
    const engine::Vector2 g = engine::Physics2D::gravity();
    return {{"timeScale", engine::Time::timeScale()},
            {"gravity2d", {g.x, g.y}},
            {"listenerVolume", engine::AudioListener::volume()},
            {"multiTouch", engine::Input::multiTouchEnabled}};
}

json SetPref(DriverSession& s, const json& cmd) {
    std::string key = Text(cmd, "key");
    engine::PrefsStore& prefs = s.automation.runtime().prefs();
    try {
        if (cmd.contains("int")) {
            const json& v = cmd["int"];
            if (!v.is_number_integer()) throw CommandError("\"int\" must be a whole number");
            const auto i = Int32(v);
            if (!i) throw CommandError("\"int\" must fit in 32 bits");
            prefs.SetInt(key, *i);
        } else if (cmd.contains("float")) {
            prefs.SetFloat(key, Number(cmd, "float"));
        } else if (cmd.contains("string")) {
            prefs.SetString(key, Text(cmd, "string"));
        } else {
            throw CommandError("set_pref needs \"int\", \"float\" or \"string\"");
        }
    } catch (const engine::PrefsError& err) {
        throw CommandError(err.what());
    }
    return json::object();
}

json Shot(DriverSession& s, const json& cmd) {
    std::string path = Text(cmd, "path");
    s.offscreen.Render(s.automation.engine());
    if (!s.offscreen.SavePng(path))
        throw CommandError("cannot write the screenshot " + Quoted(path) + " (the log says why)");
    return {{"path", path}};
}

json Quit(DriverSession& s, const json&) {
    s.automation.runtime().prefs().Commit();
    s.quit = true;
    return json::object();
}

struct Command {
    std::string_view name;
    json (*run)(DriverSession&, const json&);
};

constexpr Command kCommands[] = {
    {"frames", Frames},
    {"seconds", Seconds},
    {"scene", Scene},
    {"tree", Tree},
    {"buttons", Buttons},
    {"press", Press},
    {"tap", Tap},
    {"down", Pointer<&engine::InputState::QueuePointerDown>},
    {"drag", Pointer<&engine::InputState::QueuePointerMove>},
    {"up", Pointer<&engine::InputState::QueuePointerUp>},
    {"key", Key},
    {"text", TypeText},
    {"host", PostHost},
    {"call", CallHost},
    {"find", Find},
    {"until", Until},
    {"texts", Texts},
    {"calls", Calls},
    {"prefs", Prefs},
    {"globals", Globals},
    {"set_pref", SetPref},
    {"shot", Shot},
    {"quit", Quit},
};

json RunCommand(DriverSession& s, const json& cmd) {
    if (!cmd.is_object()) throw CommandError("a command is a JSON object");
    const std::string name = Text(cmd, "cmd");
    for (const Command& c : kCommands) {
        if (c.name != name) continue;
        json out = c.run(s, cmd);
        out["ok"] = true;
        return out;
    }
    throw CommandError("unknown command " + Quoted(name));
}

}  // namespace

Driver::Driver(engine::Runtime& runtime, float dt, std::ostream& out)
    : session_(std::make_unique<DriverSession>(runtime, dt)), out_(out) {}
Driver::~Driver() = default;

std::vector<std::string_view> Driver::CommandNames() {
    std::vector<std::string_view> names;
    for (const Command& c : kCommands) names.push_back(c.name);
    return names;
}

bool Driver::quitRequested() const {
    return session_->quit;
}

std::string Driver::Answer(std::string_view line) {
    json answer;
    try {
        answer = RunCommand(*session_, json::parse(line));
    } catch (const json::parse_error& e) {
        answer = {{"ok", false}, {"error", std::string("malformed JSON: ") + e.what()}};
    } catch (const json::exception& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    } catch (const CommandError& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    } catch (const engine::AutomationError& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
        answer = {{"ok", false}, {"error", std::string("command failed: ") + e.what()}};
    }
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool Driver::Handle(std::string_view line) {
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return !quitRequested();  // blank lines are skipped
    out_ << Answer(line) << '\n' << std::flush;
    return !quitRequested();
}

namespace {

enum class LineRead { Line, TooLong, End };

// One line of `in` without its end into `line`; a line past `most` bytes is read to its end
// and only its first `most` bytes are kept.
LineRead ReadLine(std::istream& in, std::string& line, size_t most) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    bool any = false, tooLong = false;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        any = true;
        if (c == '\n') break;
        if (line.size() < most)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    if (!any) return LineRead::End;
    return tooLong ? LineRead::TooLong : LineRead::Line;
}

}  // namespace

void Driver::Run(std::istream& in) {
    std::string line;
    while (!quitRequested()) {
        const LineRead read = ReadLine(in, line, kMostLineBytes);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            out_ << json{{"ok", false},
                         {"error", "a line longer than " + std::to_string(kMostLineBytes) +
                                       " bytes is skipped"}}
                        .dump()
                 << '\n'
                 << std::flush;
            continue;
        }
        if (!Handle(line)) break;
    }
}

}  // namespace arcade
