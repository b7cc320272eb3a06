/*
 * Sets up the default logger, quotes outside text for log lines, and records lines for tests.
 * Excerpt steps through its input one character at a time and relies on Utf8Length to tell real
 * UTF-8 from stray bytes. A Capture hangs its own sink on the default logger for as long as it
 * lives.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

namespace engine::log {

void Init() {
    static bool done = false;
    // spdlog refuses a second logger of the same name by throwing, so later calls must stop here.
    if (done) return;
    done = true;
    auto logger = spdlog::stderr_color_mt("arcade");
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_default_logger(logger);
}

namespace {

// The length of the UTF-8 sequence starting text[at], or 0 when the bytes there are none.
size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    // Only the second byte has a narrowed range. E0 80 80 fails here, as 80 is below A0, while E0
    // A0 80 passes.
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

}  // namespace

std::string Excerpt(std::string_view text, size_t limit) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        const size_t sequence = c >= 0x80 ? Utf8Length(text, at) : 1;
        // The limit counts bytes of the input, not of the escaped output. A byte that is no UTF-8
        // has length 0 but still uses up one. With a limit of 4, "abc" followed by a two-byte
        // character stops after the c, since 3 + 2 > 4.
        if (at + std::max<size_t>(sequence, 1) > limit) break;
        if (sequence > 1) {
            out.append(text.substr(at, sequence));
            at += sequence;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c >= 0x7F) {
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++at;
    }
    out += '"';
    if (at < text.size()) {
        // The closing quote is already in place, so the ellipsis goes in just before it.
        out.insert(out.size() - 1, "…");
        out += " (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

// Stores the bare message without the pattern's time and level, so tests compare only the text.
struct Capture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

Capture::Capture() : sink_(std::make_shared<Sink>()) {
    // Init must come first: it replaces the default logger, and a sink added before that would
    // stay on the old one.
    Init();
    spdlog::default_logger()->sinks().push_back(sink_);
}

Capture::~Capture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

const std::vector<std::string>& Capture::lines() const {
    return sink_->lines;
}

bool Capture::Contains(std::string_view text) const {
    return std::any_of(sink_->lines.begin(), sink_->lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine::log
