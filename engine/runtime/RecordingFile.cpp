/*
 * Converts a Recording to JSON lines and back: a header line with the start of the run, one line
 * for each frame that has events or a changed frame time, and an end line with the frame count.
 * The line functions serve both a recorder that streams and WriteRecording, which writes a whole
 * recording at once. ParseRecording reads line by line, checks each value's type and range through
 * the small helpers, and fills in the frames that were left out. The helpers report trouble by
 * throwing BadLine, which ParseRecording catches and turns into a message with the line number. A
 * new field has to be added to both the writing and the reading half.
 */
#include "engine/runtime/RecordingFile.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace engine {
namespace {

using json = nlohmann::json;
using Kind = InputEvent::Kind;

// Written into the header and demanded by ReadHeader, so changing it makes existing recordings
// unreadable.
constexpr const char* kMagic = "pocket-arcade";

// A malformed line; the reader turns it into "<name> line N: <what>".
struct BadLine {
    std::string what;
};

// Indent -1 gives compact output, and JSON escapes line breaks inside strings, so a record always
// stays on one line.
std::string Dump(const json& j) {
    // Bytes that are not UTF-8 (a setting may hold any) are written as U+FFFD, not refused.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// ---- writing ---------------------------------------------------------------------------------

json Point(Vector2 p) {
    return json::array({p.x, p.y});
}

// The member name carries the type, so that an int 1 and a float 1 come back as what they were;
// ValueOf is the counterpart.
json ValueJson(const PrefValue& v) {
    json out = json::object();
    if (const auto* i = std::get_if<int32_t>(&v)) {
        out["int"] = *i;
    } else if (const auto* f = std::get_if<float>(&v)) {
        // JSON has no infinity or NaN: those keep their bits.
        if (std::isfinite(*f)) {
            // The float is widened to a double exactly and printed with enough digits to read back
            // the same, so FloatOf's narrowing restores the original bits.
            out["float"] = *f;
        } else {
            // Positive infinity, for example, becomes "7f800000": always 8 digits, padded with
            // zeros, as ValueOf requires.
            char bits[16];
            std::snprintf(bits, sizeof bits, "%08x", std::bit_cast<uint32_t>(*f));
            out["float_bits"] = bits;
        }
    } else {
        out["string"] = std::get<std::string>(v);
    }
    return out;
}

json EventJson(const InputEvent& e) {
    json out = json::object();
    switch (e.kind) {
        case Kind::PointerDown:
            out["down"] = Point(e.position);
            break;
        case Kind::PointerMove:
            out["move"] = Point(e.position);
            break;
        case Kind::PointerUp:
            out["up"] = Point(e.position);
            break;
        case Kind::PointerCancel:
            out["cancel"] = true;
            break;
        case Kind::KeyDown:
            out["key_down"] = KeyName(e.key);
            break;
        case Kind::KeyUp:
            out["key_up"] = KeyName(e.key);
            break;
        case Kind::Text:
            out["text"] = e.text;
            break;
        case Kind::Scroll:
            out["scroll"] = Point(e.position);
            break;
    }
    // Finger 0 is left out to keep lines short; EventOf then leaves the field at its default.
    if (e.finger != 0) out["finger"] = e.finger;
    return out;
}

json ClockJson(const ClockReading& c) {
    return {{"ns", c.sinceEpochNs}, {"utc_offset", c.utcOffsetSeconds}};
}

// ---- reading ---------------------------------------------------------------------------------

const json& Field(const json& o, const char* name) {
    // The check has to come first: operator[] on a const object has no defined result for an
    // absent key. The reference returned points into o, so o must outlive its use.
    if (!o.contains(name)) throw BadLine{std::string("\"") + name + "\" is missing"};
    return o[name];
}

std::string TextOf(const json& j, const char* what) {
    if (!j.is_string()) throw BadLine{std::string(what) + " must be a text"};
    return j.get<std::string>();
}

// Gives a whole number within low..high, both included. high must not be negative, because it is
// also compared as an unsigned value.
int64_t IntOf(const json& j, const char* what, int64_t low, int64_t high) {
    if (!j.is_number_integer()) throw BadLine{std::string(what) + " must be a whole number"};
    // A number above the int64 range would wrap in the conversion below: 18446744073709551615
    // would turn into -1 and could pass the range test.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(high))
        throw BadLine{std::string(what) + " is out of range"};
    const int64_t v = j.get<int64_t>();
    if (v < low || v > high) throw BadLine{std::string(what) + " is out of range"};
    return v;
}

// Separate from IntOf because a seed may use all 64 bits, beyond what an int64_t holds.
uint64_t UnsignedOf(const json& j, const char* what) {
    if (!j.is_number_unsigned() && !(j.is_number_integer() && j.get<int64_t>() >= 0))
        throw BadLine{std::string(what) + " must be a whole number of at least 0"};
    return j.get<uint64_t>();
}

float FloatOf(const json& j, const char* what) {
    if (!j.is_number()) throw BadLine{std::string(what) + " must be a number"};
    const double d = j.get<double>();
    // Tested as a double, before the cast, since narrowing a value outside float's range is
    // undefined. A whole number such as 1 is accepted too.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
        throw BadLine{std::string(what) + " is out of a float's range"};
    return static_cast<float>(d);
}

Vector2 PointOf(const json& j, const char* what) {
    if (!j.is_array() || j.size() != 2) throw BadLine{std::string(what) + " must be [x, y]"};
    return {FloatOf(j[0], what), FloatOf(j[1], what)};
}

PrefValue ValueOf(const json& o, const std::string& key) {
    // Counts the type names present, so that none and two are both refused. Other members are
    // ignored, which lets a setting change keep its "key" in the same object.
    const int kinds = static_cast<int>(o.contains("int")) + o.contains("float") +
                      o.contains("float_bits") + o.contains("string");
    if (kinds != 1)
        throw BadLine{"setting \"" + key + "\" needs one of \"int\", \"float\", \"string\""};
    if (o.contains("int"))
        return static_cast<int32_t>(IntOf(o["int"], "an int setting", INT32_MIN, INT32_MAX));
    if (o.contains("float")) return FloatOf(o["float"], "a float setting");
    if (o.contains("string")) return TextOf(o["string"], "a text setting");
    const std::string bits = TextOf(o["float_bits"], "\"float_bits\"");
    uint32_t value = 0;
    int used = 0;
    // %n stores how many characters were consumed, so text that stops being hexadecimal partway is
    // refused: "7f80zz00" ends after 4.
    if (bits.size() != 8 || std::sscanf(bits.c_str(), "%8x%n", &value, &used) != 1 || used != 8)
        throw BadLine{"\"float_bits\" must be 8 hexadecimal digits"};
    return std::bit_cast<float>(value);
}

ClockReading ClockOf(const json& j) {
    if (!j.is_object()) throw BadLine{"\"clock\" must be an object"};
    // The offset may be up to a day either way, in seconds, which also makes the cast to int32_t
    // lossless.
    return {IntOf(Field(j, "ns"), "\"ns\"", INT64_MIN, INT64_MAX),
            static_cast<int32_t>(IntOf(Field(j, "utc_offset"), "\"utc_offset\"", -86400, 86400))};
}

KeyCode KeyOf(const json& j) {
    const std::string name = TextOf(j, "a key");
    const auto key = KeyFromName(name);
    if (!key) throw BadLine{"no key is named \"" + name + "\""};
    return *key;
}

InputEvent EventOf(const json& o) {
    if (!o.is_object()) throw BadLine{"an input event must be an object"};
    InputEvent e;
    int kinds = 0;
    // Notes one kind when its name is present and counts it. The tests below are separate ifs
    // rather than an else chain, so an event holding both "down" and "up" counts 2 and is refused
    // instead of losing one.
    auto is = [&](const char* name, Kind kind) {
        if (!o.contains(name)) return false;
        ++kinds;
        e.kind = kind;
        return true;
    };
    if (is("down", Kind::PointerDown)) e.position = PointOf(o["down"], "\"down\"");
    if (is("move", Kind::PointerMove)) e.position = PointOf(o["move"], "\"move\"");
    if (is("up", Kind::PointerUp)) e.position = PointOf(o["up"], "\"up\"");
    if (is("cancel", Kind::PointerCancel) && o["cancel"] != true)
        throw BadLine{"\"cancel\" must be true"};
    if (is("key_down", Kind::KeyDown)) e.key = KeyOf(o["key_down"]);
    if (is("key_up", Kind::KeyUp)) e.key = KeyOf(o["key_up"]);
    if (is("text", Kind::Text)) e.text = TextOf(o["text"], "\"text\"");
    if (is("scroll", Kind::Scroll)) e.position = PointOf(o["scroll"], "\"scroll\"");
    if (kinds != 1)
        throw BadLine{
            "an input event needs one of down, move, up, cancel, key_down, key_up, "
            "text, scroll"};
    if (o.contains("finger"))
        e.finger = static_cast<int>(IntOf(o["finger"], "\"finger\"", 0, 1000));
    return e;
}

// A text stays a text; anything else must be a whole number that fits an int32_t, so 1.5 or true
// is refused.
HostArg ArgOf(const json& j) {
    if (j.is_string()) return j.get<std::string>();
    return static_cast<int32_t>(IntOf(j, "a host argument", INT32_MIN, INT32_MAX));
}

// The caller must have checked that the member exists, as FrameOf does with contains().
const json& ListOf(const json& o, const char* name) {
    const json& list = o[name];
    if (!list.is_array()) throw BadLine{std::string("\"") + name + "\" must be a list"};
    return list;
}

void ReadHeader(const json& h, Recording& r) {
    // is_object() is tested first because value() throws on anything else.
    if (!h.is_object() || h.value("recording", std::string()) != kMagic)
        throw BadLine{"this is not a recording of this app (the first line names none)"};
    // The version is settled before the other fields are read, so a recording of another version
    // is reported as that and not as one with a bad field.
    const int64_t version = IntOf(Field(h, "version"), "\"version\"", 1, INT32_MAX);
    if (version != Recording::kVersion)
        throw BadLine{"the recording has version " + std::to_string(version) +
                      "; this app reads version " + std::to_string(Recording::kVersion)};
    r.seed = UnsignedOf(Field(h, "seed"), "\"seed\"");
    if (h.contains("flags")) {
        if (!h["flags"].is_object()) throw BadLine{"\"flags\" must be an object"};
        for (const auto& [k, v] : h["flags"].items()) r.flags[k] = TextOf(v, "a flag");
    }
    if (h.contains("prefs")) {
        if (!h["prefs"].is_object()) throw BadLine{"\"prefs\" must be an object"};
        for (const auto& [k, v] : h["prefs"].items()) {
            if (!v.is_object()) throw BadLine{"setting \"" + k + "\" must be an object"};
            r.prefs.emplace_back(k, ValueOf(v, k));
        }
    }
    if (h.contains("clock")) r.clock = ClockOf(h["clock"]);
}

// Reads the lists of one frame line. An absent list means nothing of that sort came in, matching
// RecordingFrameLine, which leaves empty ones out; "f" and "dt" are the caller's to read.
FrameEvents FrameOf(const json& o, uint64_t frame) {
    FrameEvents f;
    f.frame = frame;
    if (o.contains("input"))
        for (const json& e : ListOf(o, "input")) f.input.push_back(EventOf(e));
    if (o.contains("host"))
        for (const json& m : ListOf(o, "host")) {
            if (!m.is_object()) throw BadLine{"a host message must be an object"};
            f.messages.push_back({TextOf(Field(m, "message"), "\"message\""),
                                  m.contains("arg") ? TextOf(m["arg"], "\"arg\"") : ""});
        }
    if (o.contains("prefs"))
        for (const json& p : ListOf(o, "prefs")) {
            if (!p.is_object()) throw BadLine{"a setting change must be an object"};
            PrefChange c{TextOf(Field(p, "key"), "\"key\""), std::nullopt};
            // Without "deleted": true the change must carry a value, and ValueOf throws if it has
            // none.
            if (p.value("deleted", false) != true) c.value = ValueOf(p, c.key);
            f.prefs.push_back(std::move(c));
        }
    if (o.contains("calls"))
        for (const json& c : ListOf(o, "calls")) {
            if (!c.is_object()) throw BadLine{"a host call must be an object"};
            HostCall call{TextOf(Field(c, "method"), "\"method\""), {}};
            if (c.contains("args"))
                for (const json& a : ListOf(c, "args")) call.args.push_back(ArgOf(a));
            f.calls.push_back(std::move(call));
        }
    if (o.contains("keys"))
        for (const json& k : ListOf(o, "keys")) f.hostKeys.push_back(TextOf(k, "a host key"));
    if (o.contains("clock")) f.clock = ClockOf(o["clock"]);
    return f;
}

}  // namespace

std::string RecordingHeaderLine(const Recording& r) {
    json h = {{"recording", kMagic}, {"version", Recording::kVersion}, {"seed", r.seed}};
    h["flags"] = json::object();
    for (const auto& [k, v] : r.flags) h["flags"][k] = v;
    h["prefs"] = json::object();
    for (const auto& [k, v] : r.prefs) h["prefs"][k] = ValueJson(v);
    if (r.clock) h["clock"] = ClockJson(*r.clock);
    return Dump(h);
}

// dt is given only when it differs from the frame before; a line without it keeps the last one.
std::string RecordingFrameLine(const FrameEvents& f, std::optional<float> dt) {
    json o = {{"f", f.frame}};
    if (dt) o["dt"] = *dt;
    // push_back turns a missing member into a list, so "input" and its neighbours appear only when
    // there is something to put in them.
    for (const InputEvent& e : f.input) o["input"].push_back(EventJson(e));
    for (const HostMessage& m : f.messages)
        o["host"].push_back({{"message", m.operation}, {"arg", m.argument}});
    for (const PrefChange& c : f.prefs) {
        // Value and key share one object, as in {"int": 5, "key": "coins"}; a deletion has
        // "deleted" in the value's place.
        json p = c.value ? ValueJson(*c.value) : json{{"deleted", true}};
        p["key"] = c.key;
        o["prefs"].push_back(std::move(p));
    }
    for (const HostCall& c : f.calls) {
        // Made up front so that a call without arguments is still written with an empty list.
        json args = json::array();
        for (const HostArg& a : c.args) std::visit([&](const auto& v) { args.push_back(v); }, a);
        o["calls"].push_back({{"method", c.method}, {"args", std::move(args)}});
    }
    for (const std::string& k : f.hostKeys) o["keys"].push_back(k);
    if (f.clock) o["clock"] = ClockJson(*f.clock);
    return Dump(o);
}

std::string RecordingEndLine(uint64_t frames) {
    return Dump({{"end", frames}});
}

bool WriteRecording(const Recording& r, const std::filesystem::path& file, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write \"" + file.string() + "\"";
        return false;
    }
    out << RecordingHeaderLine(r) << '\n';
    // Index of the first event entry not yet written. It moves on only when its frame comes up, so
    // events must be in rising frame order with one entry a frame.
    size_t next = 0;
    for (uint64_t i = 0; i < r.frameCount(); ++i) {
        const bool newDt =
            i == 0 || std::bit_cast<uint32_t>(r.dts[i]) != std::bit_cast<uint32_t>(r.dts[i - 1]);
        const bool has = next < r.events.size() && r.events[next].frame == i;
        // With frame times a, a, b and an event in frame 1, all three frames get a line: 0 and 2
        // for their time, 1 for its event. Without the event, frame 1 is skipped.
        if (!newDt && !has) continue;
        const FrameEvents none{i, {}, {}, {}, {}, {}, std::nullopt};
        out << RecordingFrameLine(has ? r.events[next] : none,
                                  newDt ? std::optional<float>(r.dts[i]) : std::nullopt)
            << '\n';
        if (has) ++next;
    }
    out << RecordingEndLine(r.frameCount()) << '\n';
    // Buffered output may fail only when it reaches the disk, so the stream is flushed before it
    // is tested.
    out.flush();
    if (!out) {
        error = "writing \"" + file.string() + "\" failed";
        return false;
    }
    return true;
}

RecordingRead ReadRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot read the recording \"" + file.string() + "\"", true};
    return ParseRecording(in, file.string());
}

// Expects a header, then frame lines in rising order, then at most one end line. Any bad line
// gives up the whole recording; a missing end line does not, and shows in the last field of the
// result.
RecordingRead ParseRecording(std::istream& in, const std::string& name) {
    Recording r;
    std::string line;
    size_t number = 0;
    bool header = false;
    std::optional<uint64_t> end;
    std::optional<float> dt;  // the frame time from the last line that gave one
    try {
        while (std::getline(in, line)) {
            ++number;
            // Blank lines are skipped but still counted, so the numbers in messages match a text
            // editor's.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            if (end) throw BadLine{"a line follows the end line"};
            json o;
            try {
                o = json::parse(line);
            } catch (const json::parse_error&) {
                throw BadLine{header ? "not a JSON object" : "this is not a recording (not JSON)"};
            }
            if (!header) {
                ReadHeader(o, r);
                header = true;
                continue;
            }
            if (!o.is_object()) throw BadLine{"not a JSON object"};
            if (o.contains("end")) {
                end = UnsignedOf(o["end"], "\"end\"");
                // The limits are checked before the resize, so an absurd count is refused without
                // allocating for it.
                if (*end < r.frameCount())
                    throw BadLine{"the end is before the last recorded frame"};
                if (*end > kMaxRecordedFrames)
                    throw BadLine{"the recording is longer than " +
                                  std::to_string(kMaxRecordedFrames) + " frames"};
                // An end of 0 needs no frame time: it is a run in which no frame ran.
                if (*end > 0 && !dt) throw BadLine{"no frame time was recorded"};
                // Adds the quiet frames after the last line: with 3 frames so far and an end of
                // 10, the remaining 7 get the current frame time.
                if (dt) r.dts.resize(*end, *dt);
                continue;
            }
            const uint64_t frame = UnsignedOf(Field(o, "f"), "\"f\"");
            // Catches a repeated frame as well as one that goes back, since the count is the
            // lowest index still free.
            if (frame < r.frameCount()) throw BadLine{"frames are out of order"};
            if (frame >= kMaxRecordedFrames)
                throw BadLine{"the recording is longer than " + std::to_string(kMaxRecordedFrames) +
                              " frames"};
            if (!dt && !o.contains("dt"))
                throw BadLine{"frame " + std::to_string(frame) + " has no frame time"};
            // Must happen before dt takes this line's value: after frame 0, a line for frame 5
            // first gives frames 1 to 4 the old time.
            if (dt) r.dts.resize(frame, *dt);  // the frames between kept the frame time
            if (o.contains("dt")) {
                const float d = FloatOf(o["dt"], "\"dt\"");
                // The negated test also refuses a tiny number that became 0 as a float.
                if (!(d > 0) || d > 3600) throw BadLine{"\"dt\" must be above 0 and at most 3600"};
                // Nothing could fill the frames before this one, and the push_back below would
                // store its time under index 0.
                if (!dt && frame > 0) throw BadLine{"frame 0 has no frame time"};
                dt = d;
            }
            // dts now holds exactly frame + 1 entries, so an index into it is a frame number.
            r.dts.push_back(*dt);
            FrameEvents f = FrameOf(o, frame);
            if (!f.empty()) r.events.push_back(std::move(f));
        }
    } catch (const BadLine& bad) {
        return {std::nullopt, name + " line " + std::to_string(number) + ": " + bad.what, true};
    } catch (const json::exception& e) {
        // Errors thrown by the JSON library itself arrive here, for example when "recording" in
        // the header is a number.
        return {std::nullopt, name + " line " + std::to_string(number) + ": " + e.what(), true};
    }
    if (!header) return {std::nullopt, name + ": the recording is empty", true};
    return {std::move(r), "", end.has_value()};
}

}  // namespace engine
