#include "app/Driver.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/SpriteRenderer.h"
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

std::optional<engine::KeyCode> KeyByName(std::string_view name) {
    static const std::pair<std::string_view, engine::KeyCode> kKeys[] = {
        {"escape", engine::KeyCode::Escape},    {"back", engine::KeyCode::Escape},
        {"space", engine::KeyCode::Space},      {"return", engine::KeyCode::Return},
        {"enter", engine::KeyCode::Return},     {"backspace", engine::KeyCode::Backspace},
        {"tab", engine::KeyCode::Tab},          {"left", engine::KeyCode::LeftArrow},
        {"right", engine::KeyCode::RightArrow}, {"up", engine::KeyCode::UpArrow},
        {"down", engine::KeyCode::DownArrow},
    };
    for (auto& [n, k] : kKeys)
        if (n == name) return k;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (name[0] - 'a'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) +
                                            (name[0] - '0'));
    return std::nullopt;
}

// The words on a button: its first text, inactive parts excluded.
std::string Label(const engine::Button& b) {
    const engine::Text* t = b.gameObject().GetComponentInChildren<engine::Text>();
    return t ? t->text() : std::string();
}

std::string PathOf(const engine::GameObject& o) {
    return o.transform().Path();
}

// "A/B/C" from a root, inactive objects included (the driver inspects hidden panels too).
engine::GameObject* FindByPath(engine::Engine& e, std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (engine::GameObject* o : e.AllObjects()) {
        if (o->transform().parent() || o->name() != root) continue;
        if (engine::Transform* t = o->transform().Find(rest)) return &t->gameObject();
    }
    return nullptr;
}

// The object a command names by "path" or "name" (inactive ones included); null when absent.
engine::GameObject* Target(engine::Engine& e, const json& cmd) {
    if (cmd.contains("path")) return FindByPath(e, Text(cmd, "path"));
    return e.FindIncludingInactive(Text(cmd, "name"));
}

// How an answer names that object: at "A/B" or named "B".
std::string TargetName(const json& cmd) {
    if (cmd.contains("path")) return "at \"" + Text(cmd, "path") + "\"";
    return "named \"" + Text(cmd, "name") + "\"";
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

}  // namespace

struct Driver::Impl {
    // The frames of `--dt` that cover `seconds` (a field of the command, checked by the caller),
    // refused past the cap of "frames" so a long wait at a small step cannot hold a run for
    // hours.
    static int FramesFor(const Driver& d, float seconds, const char* field) {
        const double n = std::ceil(seconds / d.dt_ - 1e-4f);
        if (n > kMostFrames)
            throw CommandError(std::string("\"") + field + "\" at this --dt would run over " +
                               std::to_string(kMostFrames) + " frames");
        return static_cast<int>(n);
    }

    static void RunFrames(Driver& d, int n) {
        for (int i = 0; i < n; ++i) {
            d.runtime_.Frame(d.dt_);
            d.offscreen_->RenderForShares(d.runtime_.engine());
        }
    }

    static json Describe(engine::GameObject& o) {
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

    static void Tap(Driver& d, engine::Vector2 screen) {
        d.runtime_.input().QueuePointerDown(screen);
        RunFrames(d, 1);
        d.runtime_.input().QueuePointerUp(screen);
        RunFrames(d, 1);
    }

    static json Run(Driver& d, const json& cmd) {
        engine::Engine& e = d.runtime_.engine();
        if (!cmd.is_object()) throw CommandError("a command is a JSON object");
        const std::string name = Text(cmd, "cmd");
        json out;
        if (name == "frames") {
            float n = Number(cmd, "n");
            if (n < 0 || n > kMostFrames)
                throw CommandError("\"n\" must be between 0 and 10000000");
            RunFrames(d, static_cast<int>(n));
            out["frame"] = e.time().frameCount;
        } else if (name == "seconds") {
            float s = Number(cmd, "s");
            if (s < 0 || s > 1e5) throw CommandError("\"s\" must be between 0 and 100000");
            RunFrames(d, FramesFor(d, s, "s"));
            out["frame"] = e.time().frameCount;
        } else if (name == "scene") {
            out["scene"] = e.activeSceneName();
        } else if (name == "tree") {
            json objects = json::array();
            for (engine::GameObject* o : e.AllObjects()) {
                json comps = json::array();
                for (auto& c : o->components())
                    if (c.get() != &o->transform()) comps.push_back(c->TypeName());
                objects.push_back({{"path", PathOf(*o)},
                                   {"active", o->activeSelf()},
                                   {"tag", o->tag()},
                                   {"components", comps}});
            }
            out["objects"] = objects;
        } else if (name == "buttons") {
            json list = json::array();
            for (engine::Button* b : engine::ActiveButtons(e))
                list.push_back({{"path", PathOf(b->gameObject())},
                                {"action", b->action},
                                {"text", Label(*b)},
                                {"interactable", b->IsInteractable()}});
            out["buttons"] = list;
        } else if (name == "press") {
            engine::Button* target = nullptr;
            if (cmd.contains("path")) {
                engine::GameObject* o = FindByPath(e, Text(cmd, "path"));
                target = o ? o->GetComponent<engine::Button>() : nullptr;
                if (!target) throw CommandError("no button at \"" + Text(cmd, "path") + "\"");
            } else {
                std::string action = Text(cmd, "action");
                for (engine::Button* b : engine::ActiveButtons(e))
                    if (b->action == action) target = b;  // the top-most, as a finger finds it
                if (!target) throw CommandError("no active button calls \"" + action + "\"");
            }
            if (!target->gameObject().activeInHierarchy())
                throw CommandError("the button \"" + PathOf(target->gameObject()) +
                                   "\" is not shown");
            Tap(d, engine::ScreenCentre(*target));
            out["frame"] = e.time().frameCount;
        } else if (name == "tap") {
            Tap(d, ToScreen(cmd));
            out["frame"] = e.time().frameCount;
        } else if (name == "down" || name == "up" || name == "drag") {
            engine::Vector2 p = ToScreen(cmd);
            if (name == "down") d.runtime_.input().QueuePointerDown(p);
            if (name == "up") d.runtime_.input().QueuePointerUp(p);
            if (name == "drag") d.runtime_.input().QueuePointerMove(p);
            RunFrames(d, 1);
            out["frame"] = e.time().frameCount;
        } else if (name == "key") {
            std::string keyName = Text(cmd, "key");
            auto key = KeyByName(keyName);
            if (!key) throw CommandError("unknown key \"" + keyName + "\"");
            d.runtime_.input().QueueKeyDown(*key);
            RunFrames(d, 1);
            d.runtime_.input().QueueKeyUp(*key);
            RunFrames(d, 1);
            out["frame"] = e.time().frameCount;
        } else if (name == "text") {
            d.runtime_.input().QueueText(Text(cmd, "text"));
            RunFrames(d, 1);
            d.runtime_.input().QueueKeyDown(engine::KeyCode::Return);
            RunFrames(d, 1);
            d.runtime_.input().QueueKeyUp(engine::KeyCode::Return);
            RunFrames(d, 1);
            out["frame"] = e.time().frameCount;
        } else if (name == "host") {
            d.runtime_.hostQueue().Post(Text(cmd, "message"),
                                        cmd.contains("arg") ? Text(cmd, "arg") : "");
        } else if (name == "call") {
            // A host call as a game would make it, so every host screen can be reached.
            std::vector<engine::HostArg> args;
            if (cmd.contains("args")) {
                const json& list = cmd["args"];
                if (!list.is_array()) throw CommandError("\"args\" must be a list");
                for (const json& a : list) {
                    if (a.is_number_integer() && a.get<int64_t>() >= INT32_MIN &&
                        a.get<int64_t>() <= INT32_MAX)
                        args.emplace_back(static_cast<int32_t>(a.get<int64_t>()));
                    else if (a.is_string())
                        args.emplace_back(a.get<std::string>());
                    else
                        throw CommandError("host arguments are 32-bit whole numbers or texts");
                }
            }
            engine::Host::Call(Text(cmd, "method"), std::move(args));
        } else if (name == "find") {
            engine::GameObject* o = Target(e, cmd);
            if (!o) throw CommandError("no object " + TargetName(cmd));
            out = Describe(*o);
        } else if (name == "until") {
            // Runs frames until the object is there and its position lies in the ranges, so a
            // script can wait for a moving thing instead of counting frames.
            const float within = Number(cmd, "within");
            if (within < 0 || within > 1e5)
                throw CommandError("\"within\" must be between 0 and 100000 seconds");
            const PositionRanges ranges = PositionRanges::Of(cmd);
            std::optional<bool> shown;
            if (cmd.contains("active")) {
                if (!cmd["active"].is_boolean())
                    throw CommandError("\"active\" must be true or false");
                shown = cmd["active"].get<bool>();
            }
            auto met = [&](engine::GameObject* o) {
                return o && ranges.Hold(o->transform().position()) &&
                       (!shown || o->activeInHierarchy() == *shown);
            };
            const int most = FramesFor(d, within, "within");
            engine::GameObject* o = Target(e, cmd);
            for (int i = 0; i < most && !met(o); ++i) {
                RunFrames(d, 1);
                o = Target(e, cmd);
            }
            if (!met(o))
                throw CommandError("no object " + TargetName(cmd) + " met the condition within " +
                                   cmd["within"].dump() + " s");
            out = Describe(*o);
            out["frame"] = e.time().frameCount;
        } else if (name == "texts") {
            json list = json::array();
            for (const engine::Text* t : engine::DrawnTexts(e))
                list.push_back({{"path", PathOf(t->gameObject())}, {"text", t->text()}});
            out["texts"] = list;
        } else if (name == "calls") {
            json list = json::array();
            for (const engine::HostCall& c : d.runtime_.TakeHostCalls()) {
                json args = json::array();
                for (const engine::HostArg& a : c.args)
                    std::visit([&](auto& v) { args.push_back(v); }, a);
                list.push_back({{"method", c.method}, {"args", args}});
            }
            out["calls"] = list;
        } else if (name == "prefs") {
            json all = json::object();
            for (auto& [key, value] : d.runtime_.prefs().All())
                std::visit([&](auto& v) { all[key] = v; }, value);
            out["prefs"] = all;
        } else if (name == "set_pref") {
            std::string key = Text(cmd, "key");
            try {
                if (cmd.contains("int")) {
                    const json& v = cmd["int"];
                    if (!v.is_number_integer())
                        throw CommandError("\"int\" must be a whole number");
                    int64_t i = v.get<int64_t>();
                    if (i < INT32_MIN || i > INT32_MAX)
                        throw CommandError("\"int\" must fit in 32 bits");
                    d.runtime_.prefs().SetInt(key, static_cast<int32_t>(i));
                } else if (cmd.contains("float")) {
                    d.runtime_.prefs().SetFloat(key, Number(cmd, "float"));
                } else if (cmd.contains("string")) {
                    d.runtime_.prefs().SetString(key, Text(cmd, "string"));
                } else {
                    throw CommandError("set_pref needs \"int\", \"float\" or \"string\"");
                }
            } catch (const engine::PrefsError& err) {
                throw CommandError(err.what());
            }
        } else if (name == "shot") {
            std::string path = Text(cmd, "path");
            d.offscreen_->Render(e);
            if (!d.offscreen_->SavePng(path))
                throw CommandError("cannot write the screenshot \"" + path + "\"");
            out["path"] = path;
        } else if (name == "quit") {
            d.runtime_.prefs().Commit();
            d.quit_ = true;
        } else {
            throw CommandError("unknown command \"" + name + "\"");
        }
        out["ok"] = true;
        return out;
    }
};

// The offscreen drawer is made first: it installs the real font's text measurer, so layouts
// that follow text sizes are the same before and after the first screenshot.
Driver::Driver(engine::Runtime& runtime, float dt, std::ostream& out)
    : runtime_(runtime), dt_(dt), out_(out), offscreen_(std::make_unique<engine::Offscreen>()) {}
Driver::~Driver() = default;

std::string Driver::Answer(std::string_view line) {
    json answer;
    try {
        json cmd = json::parse(line);
        answer = Impl::Run(*this, cmd);
    } catch (const json::parse_error& e) {
        answer = {{"ok", false}, {"error", std::string("malformed JSON: ") + e.what()}};
    } catch (const json::exception& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    } catch (const CommandError& e) {
        answer = {{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
        answer = {{"ok", false}, {"error", std::string("command failed: ") + e.what()}};
    }
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool Driver::Handle(std::string_view line) {
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return !quit_;  // blank lines are skipped
    out_ << Answer(line) << '\n' << std::flush;
    return !quit_;
}

void Driver::Run(std::istream& in) {
    std::string line;
    while (!quit_ && std::getline(in, line))
        if (!Handle(line)) break;
}

}  // namespace arcade
