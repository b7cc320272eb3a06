/*
 * One table, indexed by key code, serves both directions: KeyName reads an entry directly, and
 * KeyFromName lowers its input and searches the entries in order.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

const std::array<std::string, kKeyCodeCount>& Names() {
    // Built on first use and kept until the program ends, which the views returned by KeyName rely
    // on. A code given no name here would keep an empty one, and KeyFromName would match it to
    // empty text.
    static const auto names = [] {
        std::array<std::string, kKeyCodeCount> n;
        n[static_cast<size_t>(KeyCode::None)] = "none";
        n[static_cast<size_t>(KeyCode::Escape)] = "escape";
        n[static_cast<size_t>(KeyCode::Space)] = "space";
        n[static_cast<size_t>(KeyCode::Return)] = "return";
        n[static_cast<size_t>(KeyCode::Backspace)] = "backspace";
        n[static_cast<size_t>(KeyCode::Tab)] = "tab";
        n[static_cast<size_t>(KeyCode::UpArrow)] = "up";
        n[static_cast<size_t>(KeyCode::DownArrow)] = "down";
        n[static_cast<size_t>(KeyCode::LeftArrow)] = "left";
        n[static_cast<size_t>(KeyCode::RightArrow)] = "right";
        // Relies on A to Z being consecutive in the enum: i = 2 names C "c". The digits and
        // function keys rely on the same.
        for (int i = 0; i < 26; ++i)
            n[static_cast<size_t>(KeyCode::A) + static_cast<size_t>(i)] =
                std::string(1, static_cast<char>('a' + i));
        for (int i = 0; i < 10; ++i)
            n[static_cast<size_t>(KeyCode::Alpha0) + static_cast<size_t>(i)] =
                std::string(1, static_cast<char>('0' + i));
        for (int i = 0; i < 12; ++i) {
            // Built in two steps: GCC 12 warns falsely about `"f" + std::to_string(...)` at -O2.
            std::string name = "f";
            name += std::to_string(i + 1);
            n[static_cast<size_t>(KeyCode::F1) + static_cast<size_t>(i)] = std::move(name);
        }
        return n;
    }();
    return names;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
    auto index = static_cast<size_t>(key);
    return index < kKeyCodeCount ? std::string_view(Names()[index]) : std::string_view("none");
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // These aliases are tried first because the table holds one name per key.
    if (lower == "enter") return KeyCode::Return;
    if (lower == "back") return KeyCode::Escape;
    const auto& names = Names();
    // Starts past None, so "none" gives nothing.
    for (size_t i = 1; i < kKeyCodeCount; ++i)
        if (names[i] == lower) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine
